/*
 * Changes what a record owns and tells the listeners. Shared items are read and written in the
 * base home record, whichever record is asked; the rest stay in this one. AddItemCount picks a
 * path by key: event points go to the running event's record, time warps become gold, and
 * everything else is gained or spent, then announced, then saved if the case calls for it. Gold is
 * not an inventory item but belongs to the current stage.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <tuple>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/base/log.h"
#include "state/error_report.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/saturate.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// Gems and ad coins are shared by all games, and kept in the main record.
bool IsShared(int key) { return DataIndex::IsCash(key) || key == DataIndex::AdCoinIdx; }

// The comparison is strict, so the card at MoldManagerIdx itself is left out.
bool IsExchangeableCard(int key) {
  return DataIndex::IsCard(key) && key > DataIndex::MoldManagerIdx;
}

bool HasAddon(CARDTYPE type) {
  return type == CARDTYPE::MACHINE || type == CARDTYPE::SLOT || type == CARDTYPE::SPECIAL;
}

}  // namespace

int UserData::OwnCount(int key) const {
  const UserData& holder = IsShared(key) ? Me::GetBaseHome() : *this;
  return holder.inventory.Get(key).Count;
}

int UserData::GetItemCount(int key) const {
  return DataIndex::IsCash(key) ? GetCash() : OwnCount(key);
}

int UserData::GetCash() const { return SaturatingAdd(GetOnlyCash(), GetOnlyFreeCash()); }
int UserData::GetOnlyCash() const { return OwnCount(DataIndex::CashIdx); }
int UserData::GetOnlyFreeCash() const { return OwnCount(DataIndex::FreeCashIdx); }
int UserData::GetAdCoin() const { return OwnCount(DataIndex::AdCoinIdx); }
int UserData::GetUpgradeItem() const { return OwnCount(DataIndex::UpgradeCardItem); }

// Overwrites the count without telling listeners or saving; both are left to the caller.
void UserData::SetItemCount(int key, int amount) {
  UserData& holder = IsShared(key) ? Me::GetBaseHome() : *this;
  holder.inventory[key].SetAmount(amount);
}

void UserData::AddUpgradeItem(int amount) {
  if (amount == 0) return;
  SetItemCount(DataIndex::UpgradeCardItem, SaturatingAdd(GetUpgradeItem(), amount));
  OnChangeUpgradeCardItem.Emit(GetUpgradeItem());
}

// Only time warps keep the full size of the amount; for other keys it is narrowed to int. The int
// overload sends time warps back here, and this one turns them into gold itself, so the two do not
// call each other forever.
bool UserData::AddItemCount(int key, const BigInt& amount) {
  if (!DataIndex::IsTimeWarp(key)) return AddItemCount(key, amount.ToInt());
  AddGold(amount);
  return true;
}

// False means that nothing was added or taken: no event is running, a gain would pass the int
// limit, or the item to spend is not held. Spending gems gives true even if there were too few.
bool UserData::AddItemCount(int key, int amount) {
  if (key == DataIndex::EventPointIdx || key == DataIndex::EventScoreIdx) {
    return AddToRunningEvent(key, amount);
  }
  if (DataIndex::IsTimeWarp(key)) return AddItemCount(key, BigInt(amount));

  // Has to be read before the change, because GainItem creates the entry.
  const bool isFirstAdCoin =
      key == DataIndex::AdCoinIdx && !Me::GetBaseHome().inventory.Contains(key);
  if (amount > 0) {
    if (!GainItem(key, amount)) return false;
  } else if (DataIndex::IsCash(key)) {
    SpendGems(amount);
  } else if (!SpendItem(key, amount)) {
    return false;
  }
  AnnounceItem(key);

  // A shared balance does not lie in an event record, so storing that record alone would miss it;
  // SaveData also has the other changed records saved. Gains of shared items in the main game,
  // apart from the first ad coin, take the lighter path.
  if (IsShared(key) && (amount <= 0 || isFirstAdCoin || IsEventRecord())) {
    SaveData();
  } else {
    SaveIfNotCurrent();
  }
  return true;
}

void UserData::Grant(const RewardList& rewards) {
  // The result is ignored, so a line that fails does not hold back those after it.
  for (const RewardData& line : rewards) AddItemCount(line.Idx, line.Amount);
}

bool UserData::AddToRunningEvent(int key, int amount) {
  const int eventId = Metadata::EventPeriod().GetIsEventIdx(true);
  if (eventId == kMainGameType) return false;
  // The running event's record may be another than this one, so both the change and the save go
  // through `record`.
  UserData& record = Me::GetHomeType(eventId);
  if (key == DataIndex::EventPointIdx) {
    BigInt& passValue = record.eventData.pointPassValue;
    passValue = std::max(passValue + amount, BigInt(0));
  } else {
    record.eventData.AddPoint(amount);
  }
  record.SaveIfNotCurrent();
  return true;
}

/// Free gems are spent first, so that paid ones keep their value.
void UserData::SpendGems(int amount) {
  // `amount` is zero or negative here. With 30 free and 100 paid gems, -50 gives a `freeLeft` of
  // -20: free gems end at 0 and paid ones at 80. A shortfall beyond both stops at 0.
  const int freeLeft = SaturatingAdd(GetOnlyFreeCash(), amount);
  SetItemCount(DataIndex::FreeCashIdx, std::max(freeLeft, 0));
  if (freeLeft < 0) {
    SetItemCount(DataIndex::CashIdx, std::max(SaturatingAdd(GetOnlyCash(), freeLeft), 0));
  }
}

bool UserData::SpendItem(int key, int amount) {
  auto& items = IsShared(key) ? Me::GetBaseHome().inventory : inventory;
  InventoryData* entry = items.Find(key);
  if (entry == nullptr) return false;

  // Overspending is reported, but the spend still goes ahead.
  if (SaturatingAdd(entry->Count, amount) < 0) {
    ReportError(ErrorCode::Overspent);
    LogError("amount is more than exist acount, count: {}, amount: {}", entry->Count, amount);
  }
  entry->AddAmount(amount);
  // Without its entry an ad coin balance counts as new again, so the next gain is once more a
  // first one for AddItemCount.
  if (entry->Count <= 0) items.Remove(key);
  // Widened before the sign is flipped, since the lowest int has no positive counterpart.
  if (DataIndex::IsNut(key)) CountQuest(QUESTTYPE::USE_ITEM_10200, -BigInt(amount));
  return true;
}

bool UserData::GainItem(int key, int amount) {
  // Summed in 64 bits so that the check itself cannot overflow. A gain that does not fit is
  // refused whole: at 2147483647, one more changes nothing.
  const std::int64_t total = std::int64_t{OwnCount(key)} + amount;
  if (total > std::numeric_limits<int>::max()) return false;
  SetItemCount(key, static_cast<int>(total));

  if (DataIndex::IsNut(key)) CountQuest(QUESTTYPE::ADD_ITEM_10200, amount);
  // Each further copy raises the count and the quest, while CreateCard leaves a card that already
  // exists alone.
  if (DataIndex::IsCard(key)) {
    CreateCard(key);
    CountQuest(QUESTTYPE::ADD_CARD, amount);
  }
  return true;
}

void UserData::AnnounceItem(int key) {
  if (DataIndex::IsCash(key)) {
    OnChangeCash.Emit(GetCash());
  } else if (DataIndex::IsNut(key)) {
    OnChangeUpgradeCardItem.Emit(GetUpgradeItem());
  } else if (key == DataIndex::AdCoinIdx) {
    OnChangeAdCoin.Emit(GetAdCoin());
  } else if (IsExchangeableCard(key) && Ports::HasMainScreen()) {
    Ports::MainScreen().UpdateExchangeBtn();
    // The seats on the floor redraw with the gold, and a card may have made one available.
    Me::Home().OnChangeGold.Emit(Me::Home().GetGold());
    if (IsEventGame()) {
      Ports::Floor().CheckStationRare();
      Ports::Floor().CheckStationManager();
    }
  }
}

void UserData::CountQuest(QUESTTYPE type, const BigInt& amount) {
  if (CurrentStageData) CurrentStageData->AddQuestCount(type, amount);
}

BigInt UserData::GetGold() const { return CurrentStageData ? CurrentStageData->gold : 0; }

// Without a stage the value is dropped, yet listeners are still called, with 0.
void UserData::SetGold(const BigInt& gold) {
  if (CurrentStageData) CurrentStageData->gold = std::max(gold, BigInt(0));
  OnChangeGold.Emit(GetGold());
  if (IsEventGame() && Ports::HasMainScreen()) Ports::Floor().CheckStationManager();
}

// The quest counts the full amount even where the gold stops at zero: holding 30, a change of -50
// leaves 0 and counts 50.
void UserData::AddGold(const BigInt& amount) {
  // A listener may change what `amount` refers to, such as the price that a widget shows.
  const QUESTTYPE quest = amount > 0 ? QUESTTYPE::ADD_GOLD : QUESTTYPE::USE_GOLD;
  const BigInt count = amount.Abs();
  SetGold(GetGold() + amount);
  CountQuest(quest, count);
}

void UserData::CreateCard(int key) {
  if (cards.Contains(key)) return;
  const auto card = std::make_shared<CardData>(GameType, key);
  card->IsNew = true;
  cards.Add(key, card);

  Ports::MainScreen().UpdateInventoryRedDot();
  const CardInfo::Info* row = card->cardInfo();
  // The card stays owned even if the table has no row for it; only its display is skipped.
  if (row == nullptr) return;
  if (HasAddon(row->Type)) Ports::Floor().ShowCardAddon(key, row->Type);
  if (Ports::HasMainScreen()) OpenCardList.push_back(row);
}

std::vector<std::shared_ptr<CardData>> UserData::GetCardExchangeList() const {
  std::vector<std::shared_ptr<CardData>> managers;
  for (const auto& [idx, card] : cards) {
    if (card->Type() == CARDTYPE::MANAGER) managers.push_back(card);
  }
  // Descending by experience, then level, then idx. IsCardExchange relies on this order when it
  // tests only the front card.
  std::ranges::sort(managers, std::greater(), [](const auto& card) {
    return std::tuple(card->Exp(), card->Level, card->Idx);
  });
  return managers;
}

bool UserData::IsCardExchange() const {
  const auto managers = GetCardExchangeList();
  return !managers.empty() && managers.front()->Exp() >= Tuning().exchange_count;
}

void UserData::RemoveEventAll() {
  OnChangeCash.Clear();
  OnChangeGold.Clear();
  OnChangeUpgradeCardItem.Clear();
  OnChangeAdCoin.Clear();
  eventData.RemoveEvent();
}

}  // namespace cw

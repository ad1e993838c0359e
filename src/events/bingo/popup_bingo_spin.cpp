/*
 * Drives the bingo window: it turns the reels' signals into ticket charges, saved stops and
 * prizes, and it sells tickets. A press on a ready reel reaches OnSpin, which charges and saves
 * the stop, then OnHit once the reel stands, then either OnGet for the single prize or
 * BingoRoutine when the reels match. These steps share the board in the player's record: OnSpin
 * fills it, OnGet and BingoRoutine empty it, and UpdateUIs and IsBingo read it. Show has to run
 * first, because it sets up the machine and fetches the buttons that UpdateUIs draws.
 */
#include "events/bingo/popup_bingo_spin.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/anim/animator.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/bingo/slot_machine.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/shop_data.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/bingo_spin_info.h"
#include "tables/rewards/chest_info.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

using SlotMachineSimulator::Slot;
using SlotMachineSimulator::SlotMachine;
using ReelState = Slot::SlotState;

constexpr float kTicketSpread = 1;

/// The bingo machine belongs to the main game, whichever game is current.
UserData& Record() { return Me::GetBaseHome(); }
BingoSpinData& Board() { return Record().bingoSpinData; }
const BingoSpinInfo& Table() { return Metadata::BingoSpin(); }

bool HasTicketsForSpin() {
  return Record().GetItemCount(DataIndex::TicketIdx) >= Tuning().slot_need_ticket_count;
}

void LogSpin(std::string_view contents, std::optional<std::string> type = std::nullopt) {
  FirebaseHelper::Parameters parameters{SeasonParameter(), StageParameter()};
  if (type) parameters.emplace_back("type", *type);
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::SPIN, contents, parameters);
}

// Multiplies in 64 bits and clamps to the int range, so a huge prize stops at the limit instead of
// overflowing: 100000 * 30000 gives 2147483647.
int SaturatingProduct(int a, int b) {
  const std::int64_t product = static_cast<std::int64_t>(a) * b;
  return static_cast<int>(std::clamp<std::int64_t>(product, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

CW_COMPONENT(PopupBingoSpin);

void PopupBingoSpin::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("titleLabel", titleLabel);
  bind.Ref("shopLackTitleLabel", shopLackTitleLabel);
  bind.Ref("slotTicketCountLabel", slotTicketCountLabel);
  bind.Ref("slotMachineDescriptionLabel", slotMachineDescriptionLabel);
  bind.Ref("slotMachineDescriptionLabel_2", slotMachineDescriptionLabel_2);
  bind.Ref("ticketPriceLabel", ticketPriceLabel);
  bind.Ref("ticketBuyButton", ticketBuyButton);
  bind.Ref("adTicketBuyCountLabel", adTicketBuyCountLabel);
  bind.Ref("ticketGetButton", ticketGetButton);
  bind.Ref("ticketGetPriceLabel", ticketGetPriceLabel);
  bind.Ref("vipIconSprite", vipIconSprite);
  bind.Ref("adIconSprite", adIconSprite);
  bind.Ref("bingoSpinSimulator", bingoSpinSimulator);
  bind.Ref("bingoSpinLightAnimator", bingoSpinLightAnimator);
  bind.Value("isSameReward", isSameReward);
  bind.Value("bingoRewardDelay", bingoRewardDelay);
  bind.Value("spinButtonLocalizations", spinButtonLocalizations);
  bind.Value("spinButtonBackgrounds", spinButtonBackgrounds);
  bind.Click("OnBuyTicketWithGem", &PopupBingoSpin::OnBuyTicketWithGem);
  bind.Click("OnBuyTicketWithAds", &PopupBingoSpin::OnBuyTicketWithAds);
}

// The callbacks count on the first call only, since the machine keeps its reels afterwards.
// Buttons and labels are fetched before UpdateUIs, whose loop runs over them.
void PopupBingoSpin::Show() {
  popup_base_ui::Show();
  isSpinAni.fill(false);
  const BingoSpinInfo& table = Table();
  const SlotMachine::Callbacks callbacks{
      .onSpin = [this](int slot, int reward) { OnSpin(slot, reward); },
      .onHit = [this](int slot, int reward) { OnHit(slot, reward); },
      .onGet = [this](int slot, int reward) { OnGet(slot, reward); },
  };
  bingoSpinSimulator->Init(table.SlotCount(), table.GetOrdersAndRatios(), table.GetRewardImages(),
                           callbacks, isSameReward);
  spinButtons = bingoSpinSimulator->GetSpinButtons();
  spinTicketLabels = bingoSpinSimulator->GetSpinTicketCountLabels();
  UpdateUIs();
}

void PopupBingoSpin::RefreshAdTicketsIfDue() {
  if (Record().IsResetAdTicketAvailable()) Record().ResetRemainAdTicketBuyCount();
}

void PopupBingoSpin::UpdateUIs() {
  const TuningValues& tuning = Tuning();
  const UserData& record = Record();
  titleLabel->SetKey("popup_slot_title");
  shopLackTitleLabel->SetKey("popup_slot_ticket_title");
  slotTicketCountLabel->SetText(std::to_string(record.GetItemCount(DataIndex::TicketIdx)));

  for (int reel = 0; reel < std::ssize(spinButtons); ++reel) {
    // Board and reel state are read together: an empty reel looks ready or not by the ticket
    // count, a saved stop looks collectable once the reel stands, and a spinning reel keeps the
    // button that OnSpin gave it.
    const ReelState state = bingoSpinSimulator->GetSlotState(reel);
    const bool onBoard = Board().GetFixedSpin(reel) != BingoSpinData::kNotFixed;
    if (!onBoard && (state == ReelState::NONE || state == ReelState::READY)) {
      UpdateButton(reel,
                   static_cast<int>(HasTicketsForSpin() ? ReelState::READY : ReelState::NONE));
    } else if (onBoard && state != ReelState::SPIN) {
      UpdateButton(reel, static_cast<int>(ReelState::GET));
    }
    spinTicketLabels[reel]->SetText(Format("X{0}", tuning.slot_need_ticket_count));
  }

  slotMachineDescriptionLabel->SetKey("popup_slot_desc");
  // The same product that GetBingoReward pays: a slot_reward_multiple of 10 and three reels read
  // as 30.
  slotMachineDescriptionLabel_2->SetText(
      LocalizeFormat("popup_slot_desc_2", tuning.slot_reward_multiple * Table().SlotCount()));

  ticketPriceLabel->SetText(std::to_string(tuning.slot_ticket_buy_item_count));
  // Comes before the remaining count is read, so that the label and the ad button both show the
  // renewed count.
  RefreshAdTicketsIfDue();
  ticketGetPriceLabel->SetText(std::to_string(tuning.slot_ticket_buy_ad_count));
  adTicketBuyCountLabel->SetText(
      Format("{0}/{1}", record.remainAdTicketBuyCount, tuning.slot_ticket_limit));
  DrawAdButton();
}

// Picks the sprite by the conditions under which OnBuyTicketWithAds sells: purchases left, and
// either ads skipped or enough ad coins. With no purchases left the first sprite stays, even for a
// player who skips ads.
void PopupBingoSpin::DrawAdButton() {
  const UserData& record = Record();
  const bool isVip = Me::Home().IsAdsSkipActive();
  std::string_view sprite = "Btn_Upgrade_1";
  if (record.remainAdTicketBuyCount > 0) {
    if (isVip) {
      sprite = "Btn_Upgrade_4";
    } else if (record.GetAdCoin() >= Tuning().slot_ticket_buy_ad_count) {
      sprite = "Btn_Upgrade_0";
    }
  }
  ticketGetButton->SetNormalSprite(sprite);
  vipIconSprite->SetActive(isVip);
  adIconSprite->SetActive(!isVip);
}

// `state` is a ReelState as a number and indexes both lists. Each list is checked by itself, so a
// short one leaves its part of the button as it was.
void PopupBingoSpin::UpdateButton(int slotOrder, int state) {
  if (slotOrder < 0 || slotOrder >= std::ssize(spinButtons)) return;
  Button& button = *spinButtons[slotOrder];
  if (state >= 0 && state < std::ssize(spinButtonLocalizations)) {
    button.Owner()
        .FindDescendant("label_Ads")
        ->Get<Label>()
        ->SetKey(spinButtonLocalizations[state]);
  }
  if (state >= 0 && state < std::ssize(spinButtonBackgrounds)) {
    button.SetNormalSprite(spinButtonBackgrounds[state]);
  }
}

void PopupBingoSpin::OnSpin(int slotOrder, int rewardIndex) {
  if (spinningSlotList.empty()) bingoSpinLightAnimator->SetTrigger("Spin");
  isSpinAni.at(slotOrder) = true;
  // A reel already in the list has paid, so a repeated signal must not charge again.
  if (std::ranges::find(spinningSlotList, slotOrder) != spinningSlotList.end()) return;

  Record().AddItemCount(DataIndex::TicketIdx, -Tuning().slot_need_ticket_count);
  UpdateUIs();
  UpdateButton(slotOrder, static_cast<int>(ReelState::SPIN));
  spinningSlotList.push_back(slotOrder);
  // Fixed before the reel stops, so that neither closing nor quitting can change it.
  Board().SetFixedSpin(slotOrder, rewardIndex);
  SoundManager::Play("spin_01");
  LogSpin("hit");
}

// Runs when a reel stands, when the window closes over a spinning reel, and when a pressed reel is
// part of a bingo, so it must bear repeated calls for one reel.
void PopupBingoSpin::OnHit(int slotOrder, int rewardIndex) {
  UpdateButton(slotOrder, static_cast<int>(ReelState::GET));
  // Stops are saved as spins start, so IsBingo can already be true while the last reel turns. The
  // check below therefore waits until no reel is marked as turning.
  isSpinAni.at(slotOrder) = false;
  std::erase(spinningSlotList, slotOrder);
  if (spinningSlotList.empty()) bingoSpinLightAnimator->SetTrigger("Hit");
  // A bingo found as the window closes waits on the board for the next press of a reel.
  if (IsSpinAni() || isBingoAni || !is_valid_popup()) return;

  int bingoRewardId = 0;
  if (!IsBingo(bingoRewardId)) return;
  bingoSpinLightAnimator->SetTrigger("Bingo");
  StartRoutine(BingoRoutine(bingoRewardId));
  // Withdraws the Hit trigger set above, so that it does not compete with Bingo.
  bingoSpinLightAnimator->ResetTrigger("Hit");
  SoundManager::Play("clear_01");
  LogSpin("bingo",
          std::to_string(Table().GetRewardImageNumber(TableSlotOf(slotOrder), rewardIndex)));
}

// Compares prize ids, not positions, because reels with separate tables may hold the same prize at
// different positions. An unfixed reel or a board shorter than the table means no bingo, and
// `bingoRewardId` is then -1.
bool PopupBingoSpin::IsBingo(int& bingoRewardId) const {
  bingoRewardId = -1;
  const BingoSpinInfo& table = Table();
  const BingoSpinData& board = Board();
  if (std::ssize(board.FixedBingoSpinBoard) < table.SlotCount()) return false;
  int firstId = -1;
  for (int reel = 0; reel < table.SlotCount(); ++reel) {
    const int saved = board.GetFixedSpin(reel);
    if (saved == BingoSpinData::kNotFixed) return false;
    const int id = table.GetReward(TableSlotOf(reel), saved).id;
    if (reel == 0) firstId = id;
    if (id != firstId) return false;
  }
  bingoRewardId = firstId;
  return true;
}

// The stop is cleared before the prize is granted, so the save in GrantSingle covers both and the
// same stop is not left on the board to be collected again.
void PopupBingoSpin::OnGet(int slotOrder, int rewardIndex) {
  Board().SetFixedSpin(slotOrder, BingoSpinData::kNotFixed);
  GrantSingle(slotOrder, rewardIndex);
  UpdateUIs();
}

void PopupBingoSpin::GrantSingle(int slotOrder, int rewardIndex) {
  const BingoSpinRow::Reward reward = Table().GetReward(TableSlotOf(slotOrder), rewardIndex);
  UserData& record = Record();
  // The popup may be gone when the reward window calls back, hence the handle. The redraw is
  // skipped while opened cards remain in the list.
  const auto redraw = [popup = Handle(this)] {
    if (popup && Me::GetBaseHome().OpenCardList.empty()) popup->UpdateUIs();
  };
  if (DataIndex::IsChest(reward.index) && Metadata::Chest().GetInfo(reward.index) != nullptr) {
    // A single reel's chest opens once, whatever its value; only a bingo multiplies it.
    ShopData::OpenChestReward(reward.index, 1, redraw);
    record.SaveData();
    return;
  }
  const bool isTimeWarp = DataIndex::IsTimeWarp(reward.index);
  const BigInt amount = isTimeWarp ? TycoonHelper::GoldOfTimeWarp(reward.value) : reward.value;
  // Read before the grant, so that the reward popup gets the count without the new prize.
  const int before = record.GetItemCount(reward.index);
  TycoonFacade::mainUI()->OpenRewardPopup({{reward.index, amount, before}}, false, redraw);
  if (isTimeWarp) {
    record.AddGold(TycoonHelper::GoldOfTimeWarp(reward.value));
  } else {
    record.AddItemCount(reward.index, reward.value);
  }
  record.SaveData();
}

// Waits out the delay, then empties the board, resets the reels and pays. Nothing after the delay
// suspends again, so no press comes between these steps.
Routine PopupBingoSpin::BingoRoutine(int bingoRewardId) {
  // While this is set, a pressed reel does not hand out its single prize and OnHit starts no
  // second routine.
  isBingoAni = true;
  co_await Seconds(bingoRewardDelay);

  UserData& record = Record();
  record.bingoSpinData.FixedBingoSpinBoard.Clear();
  record.SaveData();
  // Overrides reels that hold a prize too, which SetAllSlotReady would leave. It has to follow the
  // clearing of the board and precede UpdateUIs, which reads both.
  bingoSpinSimulator->SetAllSlot(HasTicketsForSpin() ? ReelState::READY : ReelState::NONE);
  UpdateUIs();

  RewardList lines;
  if (GetBingoReward(bingoRewardId, lines)) {
    for (const RewardData& line : lines) {
      // GetBingoReward has already paid a time warp prize as gold, so adding its line here would
      // grant it again.
      if (!DataIndex::IsTimeWarp(line.Idx)) record.AddItemCount(line.Idx, line.Amount);
    }
    record.SaveData();
    TycoonFacade::mainUI()->OpenRewardPopup(std::move(lines));
  }
  isBingoAni = false;
}

// Besides filling the list, this adds time warp gold to the record, so it must be called once per
// bingo. Other prizes are only listed here, and BingoRoutine adds them.
bool PopupBingoSpin::GetBingoReward(int bingoRewardId, RewardList& rewardDatas) const {
  const BingoSpinRow* row = Table().GetReward(bingoRewardId);
  if (row == nullptr) return false;
  const int value = row->RewardData.value;
  const int multiple = Table().SlotCount() * Tuning().slot_reward_multiple;
  if (!DataIndex::IsTimeWarp(row->RewardData.index)) {
    addRewardListItem(rewardDatas, row->RewardData.index, SaturatingProduct(value, multiple));
    return true;
  }
  const BigInt gold = TycoonHelper::GoldOfTimeWarp(value) * BigInt(multiple);
  Record().AddGold(gold);
  rewardDatas.emplace_back(row->RewardData.index, gold,
                           Record().GetItemCount(row->RewardData.index));
  return true;
}

void PopupBingoSpin::addRewardListItem(RewardList& list, int rewardIdx, int rewardValue) const {
  TycoonHelper::AddRewardListItem(kMainGameType, list, rewardIdx, rewardValue, 0);
}

void PopupBingoSpin::OnBuyTicketWithGem() {
  if (!is_valid_popup()) return;
  const TuningValues& tuning = Tuning();
  UserData& record = Record();
  if (record.GetItemCount(tuning.slot_ticket_buy_item_idx) < tuning.slot_ticket_buy_item_count) {
    TycoonFacade::mainUI()->ShowToast("toast_money_lack");
    return;
  }
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::SPEND, "gem",
      TycoonHelper::GetSpendParam(tuning.slot_ticket_buy_item_count, "spin", true));
  record.AddItemCount(tuning.slot_ticket_buy_item_idx, -tuning.slot_ticket_buy_item_count);
  record.AddItemCount(DataIndex::TicketIdx, 1);
  // Saved once, after both price and ticket are booked, so that the stored record has both
  // changes.
  record.SaveData();
  OnTicketBought(*ticketBuyButton, "0");
}

void PopupBingoSpin::OnBuyTicketWithAds() {
  if (!is_valid_popup()) return;
  const TuningValues& tuning = Tuning();
  UserData& record = Record();
  const bool isVip = Me::Home().IsAdsSkipActive();
  if (record.remainAdTicketBuyCount <= 0) return;
  if (!isVip && record.GetAdCoin() < tuning.slot_ticket_buy_ad_count) return;
  record.ReduceRemainAdTickeyBuyCount();
  record.AddItemCount(DataIndex::TicketIdx, 1);
  // A player without ads gets the ticket for nothing, though it still counts against the day.
  if (!isVip) record.AddItemCount(DataIndex::AdCoinIdx, -tuning.slot_ticket_buy_ad_count);
  record.SaveData();
  OnTicketBought(*ticketGetButton, "1");
}

// Reels wake before the redraw, because a reel in NONE ignores presses and UpdateUIs changes only
// the look of its button. In the log, "0" stands for the gem purchase and "1" for the ad purchase.
void PopupBingoSpin::OnTicketBought(const Button& from, std::string_view type) {
  WakeReels();
  UpdateUIs();
  TycoonFacade::mainUI()->SpreadCurrencyObjects(from.Owner().WorldPosition(),
                                                slotTicketCountLabel->Owner().WorldPosition(),
                                                "BingoTicket", 1, kTicketSpread, true);
  LogSpin("buy", std::string(type));
}

void PopupBingoSpin::WakeReels() { bingoSpinSimulator->SetAllSlotReady(); }

bool PopupBingoSpin::IsSpinAni() const {
  return std::ranges::any_of(isSpinAni, [](bool turning) { return turning; });
}

// Catches a reset that falls due while the window stays open; the ticker limits how often the
// record is asked.
void PopupBingoSpin::OnUpdate() {
  if (!ticker.Tick()) return;
  if (!Record().IsResetAdTicketAvailable()) return;
  Record().ResetRemainAdTicketBuyCount();
  UpdateUIs();
}

// The base class closes first, so that the hits sent for spinning reels find the popup closing and
// start no bingo. Their stops stay on the board.
void PopupBingoSpin::OnClickClose() {
  popup_base_ui::OnClickClose();
  bingoSpinSimulator->SetAllSlotStop();
}

}  // namespace cw

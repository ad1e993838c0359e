/*
 * Holds the rules of a production line: opening slots, raising levels, and working out speed,
 * value and prices. Static figures come from the tables by machine id, layer and level, and a
 * missing row gives a neutral result instead of an error. Changes to slots and levels are written
 * first and then reported to the stage of the line's own record. The price methods only quote, so
 * the caller must pay before it calls `OpenSlot` or `UpgradeLevel`.
 */
#include "state/stage/factory_data.h"

#include <algorithm>
#include <optional>

#include "core/const_string.h"
#include "core/data_index.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/saturate.h"
#include "state/stage/bulk_price.h"
#include "state/stage/percent.h"
#include "state/user_data.h"
#include "tables/factory/upgrade_slot_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

// Null while the record has no stage, so each caller tests it. The record keeps ownership; do not
// store the pointer.
StageData* StageOf(const FactoryData& line) {
  return Me::GetHomeType(line.gameType).CurrentStageData.get();
}

float CardSetSale() { return Me::Home().getRelatedValue(E_RELATED_TYPE::UPGRADE_SALE); }

}  // namespace

const MachineInfo::Info* FactoryData::machineInfo() const {
  return Metadata::Machine().GetInfo(Idx);
}

const UpgradeLayerAddInfo::Info* FactoryData::layerInfo() const {
  return Metadata::UpgradeLayerAdd().GetInfo(Layer);
}

const UpgradeValueInfo::Info* FactoryData::valueInfo() const {
  return Metadata::UpgradeValue().GetInfo(Level);
}

std::string FactoryData::MachinePrefabPath() const {
  // The path is the same for every machine; the row only decides whether there is one.
  return std::string(machineInfo() != nullptr ? MachineInfo::Info::MachinePrefab : "");
}

std::string FactoryData::MachineSlotPrefabPath() const {
  return std::string(machineInfo() != nullptr ? MachineInfo::Info::SlotPrefab : "");
}

std::string FactoryData::MachineName() const {
  const auto* machine = machineInfo();
  return machine != nullptr ? machine->MachineName() : "";
}

int FactoryData::SlotCardIdx() const {
  const auto* machine = machineInfo();
  return machine != nullptr ? machine->SlotCardIdx() : -1;
}

int FactoryData::OpenedSlotCount() const {
  return static_cast<int>(std::count(SlotOpens.begin(), SlotOpens.end(), true));
}

bool FactoryData::OpenSlot() {
  // Slots open from left to right, in the order in which `GetOpenSlotPrice` quotes them.
  const auto closed = std::find(SlotOpens.begin(), SlotOpens.end(), false);
  if (closed == SlotOpens.end()) return false;
  *closed = true;
  if (StageData* stage = StageOf(*this)) stage->CollectSlotsOpen();
  return true;
}

void FactoryData::EquipManager(int idx) {
  ManagerIdx = idx;
  // Taking a manager off, or putting in a part-time worker, does not count towards the quest.
  if (idx == kNoManager || idx == DataIndex::PartTimeManagerIdx) return;
  if (StageData* stage = StageOf(*this)) stage->AddQuestCount(QUESTTYPE::EQUIP_MANAGER, 1, Layer);
}

int FactoryData::UpgradeLevel(int amount, Vec2 rewardStartPos) {
  const int oldLevel = Level;
  // The level never falls below 1 and cannot overflow, but it is not held to the table's top level
  // here: the caller must limit `amount`.
  Level = std::max(SaturatingAdd(oldLevel, amount), 1);
  if (amount > 0) Ports::MainScreen().ShowLevelupEffect(Layer);
  // Each level left behind pays its reward, not the one reached. Going from 5 to 8 pays rows 5, 6
  // and 7; row 8 is paid on the next upgrade. A negative amount pays nothing.
  for (int level = oldLevel; level < Level; ++level) GrantLevelReward(level, rewardStartPos);
  if (StageData* stage = StageOf(*this)) stage->CollectFactoriesLevel();
  return Level;
}

void FactoryData::GrantLevelReward(int level, Vec2 from) const {
  const auto* row = Metadata::UpgradeValue().GetInfo(level);
  if (row == nullptr || row->RewardCount < 1 || row->RewardIdx == -1) return;
  // The item is granted before its table row is looked up, so an item without a row is still
  // received and only the effects are left out.
  Me::GetHomeType(gameType).AddItemCount(row->RewardIdx, row->RewardCount);

  if (Metadata::Item().GetInfo(row->RewardIdx) == nullptr) return;
  const std::string icon(ConstString::GetIconString(row->RewardIdx, false));
  Ports::MainScreen().FlyToCardLabel(from, icon, row->RewardCount);
  Ports::MainScreen().ShowSpeedupEffect(Layer);
}

float FactoryData::Speed() const {
  const auto* level = valueInfo();
  const auto* layer = layerInfo();
  return (level != nullptr ? level->Speed : DefaultSpeed) +
         (layer != nullptr ? layer->speed_add : 0);
}

BigInt FactoryData::BonusValue() const {
  // The product starts from 1, so cards that the record lacks change nothing. Bonuses of 2 and 3
  // give 6.
  BigInt bonus = 1;
  const auto* machine = machineInfo();
  if (machine == nullptr) return bonus;
  const UserData& record = Me::GetHomeType(gameType);
  for (const int cardIdx : machine->CardIdx) {
    if (const auto card = record.GetCard(cardIdx)) bonus *= card->BonusValue();
  }
  return bonus;
}

BigInt FactoryData::PriceAdd() const {
  const auto* layer = layerInfo();
  return layer != nullptr ? layer->price_add : 0;
}

BigInt FactoryData::ValueAdd() const {
  const auto* layer = layerInfo();
  return layer != nullptr ? layer->value_add : 0;
}

BigInt FactoryData::AddValue() const {
  const auto* level = valueInfo();
  const StageData* stage = StageOf(*this);
  // The layer's percentage is applied first, then the two multipliers. A level value of 200 at 150
  // per cent is 300; a card bonus of 2 and a stage factor of 3 make it 1800.
  return ScaledBy(level != nullptr ? level->Value : 0, ValueAdd()) * BonusValue() *
         (stage != nullptr ? stage->GetFactoryValueMultiNum() : 1);
}

BigInt FactoryData::GetUpgradeValuePrice() const {
  const auto* level = valueInfo();
  // The layer's factor comes before the sale: a price of 1000 at 150 per cent is 1500, and a sale
  // of 10 per cent leaves 1350.
  return level != nullptr ? ReducedBy(ScaledBy(level->price, PriceAdd()), CardSetSale()) : 0;
}

BigInt FactoryData::GetMaxUpgradeValuePrice(int maxLevel, int& possibleAddedLevel) const {
  possibleAddedLevel = 1;
  // At the top level the price is 0 while the count is still 1, so the count alone does not show
  // that an upgrade is possible.
  if (Level >= Metadata::UpgradeMaxLevel()) return 0;
  // The later levels take the sale before the layer's factor, so they may differ by a coin or so
  // from what they cost one by one.
  const auto priceOf = [sale = CardSetSale(),
                        factor = PriceAdd()](int level) -> std::optional<BigInt> {
    const auto* row = Metadata::UpgradeValue().Infos().Find(level);
    if (row == nullptr) return std::nullopt;
    // For a price of 15, a factor of 150 and a sale of 10, this order gives 14 and then 21, where
    // `GetUpgradeValuePrice` gives 22 and then 20.
    return ScaledBy(ReducedBy(row->price, sale), factor);
  };
  // With 250 gold and levels at 100, 120 and 140, the total goes from 100 to 220 and stops, as 360
  // is too much: the count is 2. With 50 gold the result is still 100 for one level, so the caller
  // must check that it can be paid.
  return BulkPrice(Level, maxLevel, GetUpgradeValuePrice(), Me::GetHomeType(gameType).GetGold(),
                   possibleAddedLevel, priceOf);
}

BigInt FactoryData::GetOpenFactoryPrice() const {
  const auto* layer = layerInfo();
  return layer != nullptr ? layer->price : 0;
}

// The card sets' sale does not apply to slots, only the layer's factor. The result is 0 when all
// slots are open.
BigInt FactoryData::GetOpenSlotPrice() const {
  for (int slot = 0; slot < std::ssize(SlotOpens); ++slot) {
    if (SlotOpens[slot]) continue;
    if (const auto* row = Metadata::UpgradeSlot().GetInfo(slot))
      return ScaledBy(row->price, PriceAdd());
  }
  return 0;
}

}  // namespace cw

/*
 * Works out a card's figures from two tables, and its holdings from the record of `gameType`. The
 * card's row gives the type, and type and level together pick the upgrade row that bonus and costs
 * come from. `PossibleLevelup` gathers the tests that must hold before `AddLevel` pays, as
 * `AddLevel` does not test again.
 */
#include "state/card_data.h"

#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {

const CardInfo::Info* CardData::cardInfo() const { return Metadata::Card().GetInfo(Idx); }

const CardUpgradeInfo::Info* CardData::upgradeInfo() const {
  return Metadata::CardUpgrade().GetInfo(Type(), Level);
}

CARDTYPE CardData::Type() const {
  const auto* row = cardInfo();
  return row != nullptr ? row->Type : CARDTYPE::NONE;
}

int CardData::BonusValue() const {
  const auto* level = upgradeInfo();
  return level != nullptr ? level->BonusValue : TycoonHelper::DefaultBonusValue;
}

int CardData::Exp() const { return Me::GetHomeType(gameType).GetItemCount(Idx); }

int CardData::NeedCardCount() const {
  // Without an upgrade row the count needed is 0, but `IsEnoughUpgradeItemCount` is false then, so
  // `PossibleLevelup` still refuses.
  const auto* level = upgradeInfo();
  return level != nullptr ? level->NeedCardCount : 0;
}

int CardData::NeedItemIdx() const {
  const auto* level = upgradeInfo();
  return level != nullptr ? level->ItemIdx : TycoonHelper::UnknwonItemIdx;
}

int CardData::NeedItemCount() const {
  const auto* level = upgradeInfo();
  return level != nullptr ? level->ItemCount : 0;
}

bool CardData::IsMaxLevel() const { return Level >= Metadata::CardUpgrade().GetMaxLevel(Type()); }

bool CardData::IsEnoughUpgradeItemCount() const {
  const auto* level = upgradeInfo();
  return level != nullptr &&
         Me::GetHomeType(gameType).GetItemCount(level->ItemIdx) >= level->ItemCount;
}

bool CardData::PossibleLevelup() const {
  return !IsMaxLevel() && IsEnoughCardCount() && IsEnoughUpgradeItemCount();
}

void CardData::AddLevel() {
  UserData& record = Me::GetHomeType(gameType);
  // Both costs belong to the present level, so they are paid before `Level` goes up; afterwards
  // the same getters give the next level's costs.
  record.AddItemCount(Idx, -NeedCardCount());
  record.AddItemCount(NeedItemIdx(), -NeedItemCount());
  ++Level;
  if (record.CurrentStageData) record.CurrentStageData->AddQuestCount(QUESTTYPE::UPGRADE_CARD, 1);
  Me::Home().refreshRelatedValue();
}

void CardData::Equip(int layerIndex) {
  FactoryLayer = layerIndex;
  // Cleared first, so that no old machine stays behind when the card is unequipped or the line or
  // its machine is not found.
  batchMachineIdx = -1;
  if (layerIndex == UnEquipIdx) return;
  const auto& stage = Me::GetHomeType(gameType).CurrentStageData;
  const auto line = stage ? stage->GetFactory(layerIndex) : nullptr;
  if (line && line->machineInfo() != nullptr) batchMachineIdx = line->Idx;
}

}  // namespace cw

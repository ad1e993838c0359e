/*
 * Works out which cards belong to one manager's seat, either from a layer of a stage or from an
 * event station. Both routes fill two lists: the working cards, which Bonus multiplies, and the
 * shown ones, whose first cell pairs with the needed level. The seat holds card ids only, so Bonus
 * looks the cards up in the record on each call.
 */
#include "progression/cards/seat_cards.h"

#include <utility>

#include "core/const_string.h"
#include "engine/data/localization.h"
#include "state/card_data.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

SeatCards OfPress(const StageRow& stage) {
  SeatCards cards;
  cards.title = Localize(ConstString::StrMold);
  cards.working[0] = stage.MoldManagerIdx;
  cards.shown = cards.working;
  return cards;
}

SeatCards OfLine(const MachineRow& machine, StageRow::ManagerLevel required) {
  SeatCards cards;
  cards.title = machine.MachineName();
  cards.working = {machine.ManagerCardIdx(), machine.MachineCardIdx(), machine.SlotCardIdx(),
                   machine.SpecialCardIdx()};
  cards.shown = cards.working;
  cards.needLevel = required.level;
  // The level can be asked of another card, which then takes the first cell and moves the manager
  // into the machine card's cell. With working {5, 8, 9, 10} and required card 7, shown becomes
  // {7, 5, 9, 10}, while card 8 still counts in Bonus.
  if (required.cardIdx != cards.Manager()) {
    cards.shown[0] = required.cardIdx;
    cards.shown[1] = cards.Manager();
  }
  return cards;
}

}  // namespace

std::optional<SeatCards> SeatCards::OfLayer(const StageData& stage, int layer) {
  const StageRow* row = stage.stageInfo();
  if (row == nullptr) return std::nullopt;
  if (layer == TycoonHelper::MoldLayerIndex) return OfPress(*row);

  const auto line = stage.GetFactory(layer);
  const MachineRow* machine = line ? line->machineInfo() : nullptr;
  if (machine == nullptr) return std::nullopt;
  // Lines count from layer 1 but entries from 0, so layer 3 reads entry 2 and needs a list of at
  // least three.
  if (std::cmp_greater(layer, row->ManagerLevels.size())) return OfLine(*machine, {kNone, 0});
  return OfLine(*machine, row->ManagerLevels[layer - 1]);
}

SeatCards SeatCards::OfStation(const EventPointMakerRow& station) {
  SeatCards cards;
  if (const EventPeriodRow* event = Metadata::EventPeriod().GetInfo(station.EventType)) {
    cards.title = LocalizeFormat(station.Name, Localize(event->pointName));
  }
  cards.working = {station.Manager_Main, station.Manager_Sub, kNone, kNone};
  cards.shown = cards.working;
  cards.needLevel = station.OpenLevel;
  return cards;
}

BigInt SeatCards::Bonus(const UserData& record) const {
  BigInt bonus = TycoonHelper::DefaultBonusValue;
  for (const int idx : working) {
    // A card that the record lacks leaves the product alone: owned cards worth 2 and 3 give the
    // default value times 6.
    if (const auto card = record.GetCard(idx)) bonus *= card->BonusValue();
  }
  return bonus;
}

const EventPointMakerRow* CurrentStationRow(const UserData& record) {
  if (!record.CurrentStageData) return nullptr;
  return Metadata::EventPointMaker().GetInfo(record.GameType,
                                             record.CurrentStageData->GetStageNum());
}

}  // namespace cw

/*
 * Parses the card table, looks cards up and builds their names and asset paths. An event card's
 * animation stem and name are patterns filled in on each call, so one row can give different
 * results as the event changes. A card's machine, in contrast, is resolved once while its row is
 * parsed.
 */
#include "tables/cards/card_info.h"

#include <algorithm>
#include <vector>

#include "core/data_index.h"
#include "core/game_type.h"
#include "core/random_range.h"
#include "engine/base/log.h"
#include "engine/data/localization.h"
#include "tables/events/event_period_info.h"
#include "tables/factory/machine_info.h"
#include "tables/metadata.h"
#include "tables/player_facts.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {
namespace {

// The first machine that lists the card wins. The press manager is answered before the search, so
// the machine table has no say in it.
int MachineOfCard(int cardIdx) {
  if (cardIdx == DataIndex::MoldManagerIdx) return cardIdx;
  for (const MachineRow& machine : Metadata::Machine().Infos()) {
    if (std::ranges::count(machine.CardIdx, cardIdx) > 0) return machine.key;
  }
  return -1;
}

}  // namespace

std::string CardRow::AniPath() const {
  return IsEventCard() ? Format(ani, Metadata::EventPeriod().GetCardLookEvent()) : ani;
}

std::string CardRow::GetAniPath(bool card) const {
  // Only managers and specials have a figure; other kinds get the card animation whatever `card`
  // says.
  const bool isFigure = Type == CARDTYPE::MANAGER || Type == CARDTYPE::SPECIAL;
  return !card && isFigure ? GetAni_Idle() : AniPath() + "_Card";
}

std::string CardRow::GetManagerPrefabPath() { return "Prefabs/Factory/Card/Manager_Zaj"; }

std::string CardRow::PrefabPath() const {
  switch (Type) {
    case CARDTYPE::MOLD:
    case CARDTYPE::MANAGER:
    case CARDTYPE::SPECIAL:
      return GetManagerPrefabPath();
    case CARDTYPE::MACHINE:
      // An event machine is shown with the manager prefab, not the machine model.
      return IsEventCard() ? GetManagerPrefabPath() : "Prefabs/Factory/UI/UI_Machine_Model";
    case CARDTYPE::SLOT:
      return "Prefabs/Factory/UI/UI_Slot_Model";
    default:
      return {};
  }
}

std::string CardRow::Name() const {
  const std::string name = Localize(fmt::format("{}_name", key));
  const EventPeriodRow* event = Metadata::EventPeriod().GetInfo(CurrentGameType());
  // With no event for the current game, an event card's name comes back with its pattern unfilled.
  return IsEventCard() && event != nullptr ? Format(name, Localize(event->pointName)) : name;
}

bool CardRow::ExistValue() const { return !PlayerFacts::Current().OwnsCard(key); }

const CardRow* CardInfo::GetInfo(int idx) const { return OrLogMissing(ValueOf(infos, idx), idx); }

const CardRow* CardInfo::GetRandomSelect(CARDTYPE type) const {
  std::vector<const Info*> cards;
  for (const auto& [idx, card] : infos) {
    if (card.Type == type) cards.push_back(&card);
  }
  // The size is passed as the upper bound, so RandomRange must exclude it.
  if (!cards.empty()) return cards[RandomRange(0, static_cast<int>(cards.size()))];
  LogError("selector dont exist, type: {}", ToString(type));
  return nullptr;
}

void CardInfo::ParseRow(RowReader& row) {
  const auto key = row.Key("idx");
  if (!key) return;
  // The first row of an idx is kept, and a later one is only logged.
  if (infos.contains(*key)) return row.LogDuplicate();
  Info& info = infos[*key];
  info.key = *key;
  info.EventType = row.Try("event_type", ParseEventType).value_or(EVENT_TYPE::NONE);
  // A type that cannot be read does not drop the row; the card stays in the table as a MOLD.
  info.Type = row.Try("type", ParseCardType).value_or(CARDTYPE::MOLD);
  info.ani = row.Text("ani");
  info.PriceType = row.Int("price_type");
  info.PriceValue = row.Int("price_value");
  info.EquipMachineIdx = MachineOfCard(*key);
}

}  // namespace cw

/*
 * Turns a card's type and table rows into picture names and a tier text key. The looks are
 * constants with static storage, so a reference from `CardLook::Of` stays valid for the whole run.
 */
#include "progression/cards/card_look.h"

#include "core/const_string.h"
#include "core/data_index.h"
#include "tables/cards/card_info.h"
#include "tables/events/event_period_info.h"
#include "tables/factory/machine_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

constexpr CardLook kPlain{"Card_Normal 1", "Card_Normal_Round", "Card_Normal_Line", ""};
// Shares its pictures with `kPlain`; only the tier key differs.
constexpr CardLook kNormal{kPlain.frame, kPlain.disc, kPlain.namePlate, "card_normal"};
constexpr CardLook kRare{"Card_Rare 1", "Card_Rare_Round", "Card_Rare_Line", "card_rare"};
constexpr CardLook kEpic{"Card_Unique", "Card_Unique_Round", "Card_Unique_Line", "card_epic"};
constexpr CardLook kLegend{"Card_Legend 1", "Card_Legend_Round", "Card_Legend_Line", "card_legend"};

}  // namespace

const CardLook& CardLook::Of(CARDTYPE type) {
  switch (type) {
    case CARDTYPE::MANAGER:
      return kNormal;
    case CARDTYPE::MACHINE:
      return kRare;
    case CARDTYPE::SLOT:
      return kEpic;
    case CARDTYPE::SPECIAL:
      return kLegend;
    default:
      // A type without a case of its own gets the plain pictures and an empty tier key.
      return kPlain;
  }
}

std::string CardPortrait(int cardIdx) {
  const ItemRow* item = Metadata::Item().GetInfo(cardIdx);
  return item != nullptr ? item->Img() : "";
}

std::string CardMachineBadge(const CardRow& info) {
  if (info.EquipMachineIdx == DataIndex::MoldManagerIdx) return ConstString::StrIconMold;
  // A negative index means no machine: an event card then shows its event's icon and others show
  // nothing. This must come before the machine lookup below.
  if (info.EquipMachineIdx < 0) {
    return info.IsEventCard()
               ? ConstString::GetEventQuestIcon(Metadata::EventPeriod().GetCardLookEvent())
               : "";
  }
  const MachineRow* machine = Metadata::Machine().GetInfo(info.EquipMachineIdx);
  return machine != nullptr ? machine->MachineImg : "";
}

}  // namespace cw

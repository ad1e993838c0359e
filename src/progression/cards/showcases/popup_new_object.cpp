/*
 * Presents a queue of card rows, one per tap. Show stores the list and calls nextItem, which draws
 * the front card through UpdateShow and then drops it from infoList; each tap that onClick_Next
 * accepts repeats this until the list is empty and the popup closes. The list holds only pointers,
 * so the rows must outlive their turn in it.
 */
#include "progression/cards/showcases/popup_new_object.h"

#include <string>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/anim/tween.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "floor/seats/factory_manager_spine.h"
#include "progression/cards/card_look.h"
#include "tables/cards/card_info.h"
#include "tables/factory/machine_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// Empty for a card that belongs to no machine.
std::string MachineNameOf(const CardRow& info) {
  // Tested before the lookup, because this name comes from a localized string and not from a
  // machine row.
  if (info.EquipMachineIdx == DataIndex::MoldManagerIdx) return Localize(ConstString::StrMold);
  const MachineRow* machine = Metadata::Machine().Infos().Find(info.EquipMachineIdx);
  return machine != nullptr ? machine->MachineName() : "";
}

}  // namespace

CW_COMPONENT(PopupNewObject);

void PopupNewObject::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("Container", Container);
  bind.Ref("figure", figure);
  bind.Ref("spFrame", spFrame);
  bind.Ref("spDisc", spDisc);
  bind.Ref("LabelName", LabelName);
  bind.Ref("LabelTier", LabelTier);
  bind.Ref("objWorkplace", objWorkplace);
  bind.Ref("spMachine", spMachine);
  bind.Ref("lbMachine", lbMachine);
  bind.Click("onClick_Next", &PopupNewObject::onClick_Next);
}

void PopupNewObject::Show(std::vector<const CardRow*> cards) {
  Show();
  infoList = std::move(cards);
  nextItem();
}

void PopupNewObject::nextItem() {
  // Reached at once for an empty list, otherwise on the tap after the last card.
  if (infoList.empty()) return OnClickClose();
  UpdateShow(*infoList.front());
  infoList.erase(infoList.begin());
}

void PopupNewObject::UpdateShow(const CardRow& info) {
  // From the second card on the container is already active, so it has to go off first for
  // switching it on to count as a new appearance.
  Container->SetActive(false);
  Container->SetActive(true);
  for (Tween* tween : Container->GetAllInChildren<Tween>()) tween->Restart();

  const CardLook& look = CardLook::Of(info.Type);
  spFrame->SetPicture(look.frame);
  spDisc->SetPicture(look.disc);
  LabelName->SetText(info.Name());
  LabelTier->SetKey(look.tierKey);
  figure->setCardData(info, /*isCard=*/info.Type == CARDTYPE::SPECIAL);
  ShowWorkplace(info);
}

void PopupNewObject::ShowWorkplace(const CardRow& info) {
  const std::string machine = MachineNameOf(info);
  objWorkplace->SetActive(!machine.empty());
  spMachine->SetPicture(CardMachineBadge(info));
  lbMachine->SetText(LocalizeFormat("popup_newobject_machine", machine));
}

void PopupNewObject::onClick_Next() {
  if (is_valid_popup()) nextItem();
}

}  // namespace cw

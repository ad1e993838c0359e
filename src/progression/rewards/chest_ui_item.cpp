/*
 * Fills one icon-and-amount line and switches its object on or off, so a line can be hidden and
 * reused.
 */
#include "progression/rewards/chest_ui_item.h"

#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(ChestUIItem);

void ChestUIItem::Bind(Binder& bind) {
  bind.Ref("spIcon", spIcon);
  bind.Ref("LabelValue", LabelValue);
}

std::string ChestUIItem::RangeText(int min, int max) {
  return min == max ? FormatValue(min) : Format("{0} ~ {1}", min, max);
}

void ChestUIItem::Show(std::string_view spriteName, std::string_view value) {
  spIcon->SetPicture(spriteName);
  // The shorter overload also activates the object, so both ways of showing undo an earlier Hide.
  Show(value);
}

void ChestUIItem::Show(std::string_view value) {
  Owner().SetActive(true);
  LabelValue->SetText(value);
}

void ChestUIItem::Hide() { Owner().SetActive(false); }

}  // namespace cw

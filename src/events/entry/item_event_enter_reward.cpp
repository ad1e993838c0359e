/*
 * Fills a reward tile with an icon and an amount. The parts are looked up on the first setData
 * call and reused by later ones.
 */
#include "events/entry/item_event_enter_reward.h"

#include "engine/base/color.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace cw {
namespace {

constexpr Color kTileColor = Color::FromBytes(255, 131, 133, 255);
constexpr Color kAmountOutline = Color::FromBytes(193, 61, 61, 255);

template <class T>
T* ChildComponent(Object& owner, std::string_view name) {
  // Gives null when the named descendant is absent.
  Object* child = owner.FindDescendant(name);
  return child != nullptr ? child->Get<T>() : nullptr;
}

}  // namespace

CW_COMPONENT(ItemEventEnterReward);

void ItemEventEnterReward::Init() {
  spBG = Owner().Get<Sprite>();
  spIcon = ChildComponent<Sprite>(Owner(), "Icon_Box");
  lbValue = ChildComponent<Label>(Owner(), "Label_Amount");
  // Measured before setData fits a picture into it; measured later, it would be the size of the
  // last icon, not of the window.
  iconBox = spIcon->Owner().Size();
}

void ItemEventEnterReward::setData(std::string_view iconName, std::string_view value) {
  // An unset background handle marks a tile whose parts have not been looked up yet.
  if (!spBG) Init();
  spIcon->SetPicture(iconName);
  // Icons come in several sizes; each keeps its shape within the tile's window.
  spIcon->FitInto(iconBox);
  lbValue->SetText(value);
  spBG->SetTint(kTileColor);
  lbValue->SetOutlineColor(kAmountOutline);
}

}  // namespace cw

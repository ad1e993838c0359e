/*
 * Shows a fill bar over a floor object and makes it reusable: Show places it, sets icon and fill
 * and then activates it, while Hide deactivates it and hands it to the pool's callback.
 */
#include "floor/overlay/cooltime_ui.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(CooltimeUI);

void CooltimeUI::Bind(Binder& bind) {
  bind.Ref("SpriteBar", SpriteBar);
  bind.Ref("SpriteIcon", SpriteIcon);
}

void CooltimeUI::Init(std::function<void(CooltimeUI&)> returnToPool) {
  onEventReturnPool = std::move(returnToPool);
  Owner().SetActive(false);
}

void CooltimeUI::Show(Object& parent, std::string_view spriteName, float value) {
  SetParent(parent);
  SetActive(SpriteIcon, !spriteName.empty());
  if (!spriteName.empty()) SpriteIcon->SetPicture(spriteName);
  SetValue(value);
  Owner().SetActive(true);
}

void CooltimeUI::Hide() {
  // A second Hide stops here. Otherwise the same bar would be handed back twice and could be given
  // to two users at once.
  if (!Owner().IsActiveSelf()) return;
  Owner().SetActive(false);
  if (onEventReturnPool) onEventReturnPool(*this);
}

void CooltimeUI::SetParent(Object& parent) {
  followed = &parent;
  SetPos(UIRoot::FromFloor(parent.WorldPosition()));
}

Vec2 CooltimeUI::Pos() const { return Owner().WorldPosition(); }

void CooltimeUI::SetPos(Vec2 position) { Owner().SetWorldPosition(position); }

float CooltimeUI::GetValue() const { return SpriteBar->FillAmount(); }

void CooltimeUI::SetValue(float value) { SpriteBar->SetFillAmount(value); }

}  // namespace cw

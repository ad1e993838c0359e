/*
 * Registers the property tweens, and holds those of their methods that need more than a plain
 * getter or setter.
 */
#include "engine/anim/tweens.h"

#include <algorithm>

#include "engine/scene/drawable.h"
#include "engine/scene/registry.h"

namespace cw {

CW_COMPONENT(ScaleTween);
CW_COMPONENT(PositionTween);
CW_COMPONENT(WorldPositionTween);
CW_COMPONENT(RotationTween);
CW_COMPONENT(AlphaTween);
CW_COMPONENT(ColorTween);
CW_ATTACHMENT(scaleTween, "ScaleTween");
CW_ATTACHMENT(positionTween, "PositionTween");
CW_ATTACHMENT(worldPositionTween, "WorldPositionTween");
CW_ATTACHMENT(rotationTween, "RotationTween");
CW_ATTACHMENT(alphaTween, "AlphaTween");
CW_ATTACHMENT(colorTween, "ColorTween");

void PositionTween::Bind(Binder& bind) {
  PropertyTween::Bind(bind);
  // Comes after the base has read `from`, and wins over `to`: from (10, 0) by (5, 2) ends at (15,
  // 2).
  if (Vec2 offset; bind.Value("by", offset)) to = from + offset;
}

// Clamped because an eased progress may overshoot.
void AlphaTween::SetCurrent(float value) { Owner().SetAlpha(std::clamp(value, 0.f, 1.f)); }

Color ColorTween::Current() const {
  // Without a drawable the tween still runs, from white and with no effect.
  const auto* drawable = Owner().Get<Drawable>();
  return drawable != nullptr ? drawable->Tint() : kWhite;
}

void ColorTween::SetCurrent(Color value) {
  if (auto* drawable = Owner().Get<Drawable>()) drawable->SetTint(value);
}

}  // namespace cw

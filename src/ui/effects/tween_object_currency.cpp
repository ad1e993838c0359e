/*
 * Flies an icon along a quadratic Bezier curve. The Show methods set the picture and end in Move,
 * which fixes the three points and a random duration. OnUpdate then advances the timer and places
 * the object until GetMovePos reports the end, when Arrive hides it, asks for the burst and emits
 * onEventEndMove.
 */
#include "ui/effects/tween_object_currency.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/const_string.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"
#include "ui/effects/fx_manager.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(TweenObjectCurrency);

void TweenObjectCurrency::Bind(Binder& bind) { bind.OptionalRef("icon", icon); }

void TweenObjectCurrency::ShowSprtieObject(std::string_view spriteName, Vec2 start, Vec2 target,
                                           float range) {
  ShowTextureObject(Picture::Load(spriteName), start, target, range);
}

void TweenObjectCurrency::ShowSprtieObject(std::string_view spriteName, Vec2 size, Vec2 start,
                                           Vec2 target, float range) {
  ShowSprtieObject(spriteName, start, target, range);
  // Must follow the call above, which resets the icon to its picture's native size.
  if (icon) icon->Owner().SetSize({std::trunc(size.x), std::trunc(size.y)});
}

void TweenObjectCurrency::ShowTextureObject(PicturePtr picture, Vec2 start, Vec2 target,
                                            float range) {
  Owner().SetActive(true);
  if (icon) {
    icon->SetPicture(std::move(picture));
    icon->SetNativeSize();
  }
  Move(start, target, range);
}

void TweenObjectCurrency::Move(Vec2 start, Vec2 target, float range) {
  Random& random = Host::Current().random;
  const Vec2 bend{random.Range(-range, range), -range};
  startPosition = start;
  // One random factor scales both parts of the bend. With a range of 100, a sideways draw of 40
  // and a factor of 0.5, the control point lies 20 to the right of the start and 50 below it.
  bezierPosition = start + bend * random.Range(0.f, 1.f);
  targetPosition = target;
  moveTimer = 0;
  totalMoveTime = random.Range(minTotalMoveTime, maxTotalMoveTime);
  isFlying = true;
  Owner().SetWorldPosition(start);
}

Vec2 TweenObjectCurrency::GetMovePos(float currentTime, float totalTime, bool& complete) const {
  // Clamped, so a frame that overshoots the time still ends exactly on the target.
  const float mu = std::clamp(currentTime / totalTime, 0.f, 1.f);
  complete = mu >= 1;
  return Lerp(Lerp(startPosition, bezierPosition, mu), Lerp(bezierPosition, targetPosition, mu),
              mu);
}

void TweenObjectCurrency::OnUpdate() {
  if (!isFlying) return;
  moveTimer += Time::Delta();
  bool complete = false;
  Owner().SetWorldPosition(GetMovePos(moveTimer, totalMoveTime, complete));
  if (complete) Arrive();
}

void TweenObjectCurrency::Arrive() {
  isFlying = false;
  Owner().SetActive(false);
  // In the icon's own panel, so that the burst lies over or under the windows as the icon did.
  const Panel* panel = UIHelper::GetParentPanel(Owner(), /*parent_only=*/true);
  if (FXManager* effects = FXManager::Find(); effects != nullptr && panel != nullptr) {
    effects->Play(&panel->Owner(), ConstString::StrFXEndCurrencyMove, Owner().WorldPosition());
  }
  // Emitted last, so a listener can start the next flight from here without this method then
  // hiding the object again.
  onEventEndMove.Emit();
}

}  // namespace cw

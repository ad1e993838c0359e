/*
 * Measures template anchors and percentage sizes again after the screen has changed. Parents must
 * go first, since a child reads its ancestor's new rectangle.
 */
#include "engine/scene/screen_fit.h"

#include "engine/scene/object_attributes.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"

namespace cw {

CW_COMPONENT(ScreenFit);

bool ScreenFit::IsNeeded(const Object& object) {
  const Object* around = SurroundingObject(object);
  if (around == nullptr || around->Get<UIRoot>() != nullptr) return true;
  const auto* fit = around->Get<ScreenFit>();
  // An ancestor that is merely anchored keeps its rectangle, so what lies within it has nothing to
  // follow.
  return fit != nullptr && fit->SizesBySurroundings();
}

void ScreenFit::Set(std::optional<Vec2> anchorPoint, Vec2 at, std::optional<Length> w,
                    std::optional<Length> h) {
  anchor = anchorPoint;
  anchoredAt = at;
  width = w;
  height = h;
}

void ScreenFit::Apply() {
  Object& self = Owner();
  const Rect around = SurroundingsOf(self);
  if (width || height) {
    const auto measure = [](std::optional<Length> length, float whole, float own) {
      return length ? whole * length->percent / 100 + length->extra : own;
    };
    self.SetSize({measure(width, around.Width(), self.Size().x),
                  measure(height, around.Height(), self.Size().y)});
  }
  if (anchor) {
    const Vec2 at = AnchorPointIn(around, *anchor, self);
    // Only the anchor's shift is added: an object moved to x = 450 whose anchor goes from 400 to
    // 500 lands at 550.
    self.SetLocalPosition(self.LocalPosition() + at - anchoredAt);
    anchoredAt = at;
  }
}

}  // namespace cw

/*
 * Sets the bar's value from where a press or drag falls across the foreground's rectangle.
 */
#include "engine/widgets/slider.h"

#include "engine/scene/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(Slider);
CW_ELEMENT(slider, "Sprite Collider Slider");

void Slider::OnPointer(const PointerEvent& event) {
  using Type = PointerEvent::Type;
  if (event.type != Type::Press && event.type != Type::DragStart && event.type != Type::Drag)
    return;
  const Object& fill = Foreground().Owner();
  const Rect box = fill.LocalRect();
  // Relative to the rectangle's minimum corner, so that dividing by its size gives a share, 0.25
  // at a quarter of the way.
  const Vec2 point = fill.PixelsToScreen().Inverse().Apply(event.position) - box.min;
  SetValue(ShareAt(IsVertical() ? point.y / box.Height() : point.x / box.Width()));
}

}  // namespace cw

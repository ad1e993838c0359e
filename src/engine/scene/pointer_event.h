#pragma once

#include "engine/base/geometry.h"

namespace cw {

/// What a finger or the mouse did to a UI collider.
struct PointerEvent {
  enum class Type {
    Press,
    DragStart,
    Drag,
    DragOut,
    DragEnd,
    Release,
    Click,
    HoverIn,
    HoverOut,
    Wheel
  };

  Type type = Type::Press;
  /// A screen point.
  Vec2 position;
  /// The way dragged in this frame, or the turn of the wheel.
  Vec2 delta;
};

}  // namespace cw

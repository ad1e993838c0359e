#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace cw {

class Component;
class Object;
struct Touch;

/// Turns the frame's input into `PointerEvent`s for the components of the UI collider under it.
/// It follows one finger at a time, so that two buttons can never be pressed together.
class PointerRouter {
 public:
  /// How far a finger travels before it drags, in design pixels.
  static constexpr float kDragThreshold = 12;

  static PointerRouter& Current();

  /// Once a frame, after `Input::BeginFrame` and before the updates.
  void Update();

  /// Whether a UI collider is under the first touch. In the frame that a touch ends this holds if
  /// it began on the UI, whatever its click has hidden, so that no tap falls through to the floor.
  bool IsOverUI() const { return overUI; }

 private:
  struct Gesture {
    int fingerId = 0;
    Vec2 start;
    bool beganOnUI = false;
    Handle<Object> pressed;
    /// Where the pressed collider was before it began to sink.
    Rect pressedBounds;
    Handle<Component> dragged;
    bool mayClick = true;
  };

  void Begin(const Touch& touch, Object* hit);
  void Continue(const Touch& touch, const Object* hit);
  void End(const Touch& touch, const Object* hit);
  bool IsOnPressed(Vec2 point, const Object* hit) const;
  void UpdateMouse();

  std::optional<Gesture> gesture;
  Handle<Object> hovered;
  std::optional<Vec2> lastMouse;
  bool overUI = false;
};

}  // namespace cw

#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace cw {

/// Keeps edges of the object's rectangle tied to another object's. Tied on one side only, the
/// object moves; tied on opposite sides, it stretches.
class Anchor : public Component {
 public:
  /// A line across the target: a share of its width or height from the bottom left, plus pixels.
  struct Tie {
    float share = 0;
    float offset = 0;
  };

  /// Ties each edge to the same edge of `object`; the offsets count rightwards and upwards.
  void Attach(Object& object, float left, float bottom, float right, float top);
  /// Unties every edge; the object stays as it is.
  void Clear() { ties = {}; }
  /// Follows the target now rather than at the end of the frame.
  void Apply();

  void Bind(Binder& bind) override;

 private:
  void OnLateUpdate() override { Apply(); }

  /// Without one, the parent serves.
  Handle<Object> target;
  std::array<std::optional<Tie>, 4> ties;
};

}  // namespace cw

#pragma once

#include "engine/base/geometry.h"

namespace cw {

/// A point or direction with depth. The floor is flat; depth only travels with stored values.
struct Vec3 {
  bool operator==(const Vec3&) const = default;
  constexpr Vec2 XY() const { return {x, y}; }

  float x = 0;
  float y = 0;
  float z = 0;
};

}  // namespace cw

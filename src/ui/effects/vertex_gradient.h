#pragma once

#include "engine/base/color.h"

namespace cw {

/// A colour for each corner of a rectangle.
struct VertexGradient {
  constexpr explicit VertexGradient(Color color = kWhite)
      : topLeft(color), bottomLeft(color), topRight(color), bottomRight(color) {}

  Color topLeft;
  Color bottomLeft;
  Color topRight;
  Color bottomRight;
};

}  // namespace cw

#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace cw {

/// A character in white, ready to be tinted.
struct GlyphImage {
  Bitmap bitmap{0, 0};
  /// From the pen to the bitmap's top left corner, y down.
  Vec2 offset;
};

}  // namespace cw

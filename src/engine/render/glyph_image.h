#pragma once

#include "engine/base/geometry.h"
#include "engine/render/bitmap.h"

namespace cw {

/// In display pixels.
struct GlyphStyle {
  float size = 0;
  /// The share of a pixel by which the pen stands to the right of a whole one.
  float shift = 0;
  /// By how much the glyph is grown all round.
  float outline = 0;
  /// Leaves out the glyph itself, so that the outline does not show through a translucent fill.
  bool hollow = false;
};

/// A character in white, ready to be tinted.
struct GlyphImage {
  Bitmap bitmap{0, 0};
  /// From the pen to the bitmap's top left corner, y down.
  Vec2 offset;
};

}  // namespace cw

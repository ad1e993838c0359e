#pragma once

#include "engine/base/geometry.h"
#include "engine/data/json.h"

namespace cw {

/// A part of the `ui` answer's rectangle, in pixels from the top left.
inline Rect RectOf(const Json& part) {
  const auto at = [&](int index) { return part["rect"].Items().at(index).AsFloat(); };
  return Rect{{at(0), at(1)}, {at(0) + at(2), at(1) + at(3)}};
}

}  // namespace cw

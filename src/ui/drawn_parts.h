#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace cw {

class Object;

/// The screen rectangles of what the object and its active descendants draw or let be tapped,
/// each apart, in screen pixels from the bottom left.
std::vector<Rect> DrawnParts(Object& root);
/// All of them together; none when nothing is drawn.
std::optional<Rect> DrawnBounds(Object& root);

}  // namespace cw

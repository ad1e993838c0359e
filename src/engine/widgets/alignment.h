#pragma once

#include "engine/base/geometry.h"

namespace cw {

class Binder;

/// Reads `align` ("left", "top-right", ...) as shares of a rectangle from its bottom left corner.
void BindAlignment(Binder& bind, Vec2& alignment);

}  // namespace cw

#pragma once

#include <span>

#include "engine/input/input.h"

namespace cw::InputHelper {

/// The touches of this frame, the oldest first.
inline std::span<const Touch> GetTouches() { return Input::Current().Touches(); }

}  // namespace cw::InputHelper

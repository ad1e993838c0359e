#pragma once

#include <string_view>

#include "engine/anim/ease.h"
#include "engine/base/geometry.h"

/// Blending by a curve, for whatever moves on a clock of its own.
namespace cw::PTween {

using EaseType = Ease;

/// Only `Linear` and `Spring` clamp the ratio.
float Lerp(float from, float to, float ratio, EaseType easeType);
Vec2 Lerp(Vec2 from, Vec2 to, float ratio, EaseType easeType);

/// In any letter case. An unknown name is an error, and gives `Linear`.
EaseType ParseEaseType(std::string_view str);
/// Between two angles in degrees, the shorter way round; the result is not wrapped.
float clerp(float start, float end, float value);
/// A swing that dies away, 0 at both ends.
float punch(float amplitude, float value);

}  // namespace cw::PTween

#pragma once

#include <algorithm>
#include <cstdint>

#include "core/random_range.h"
#include "core/vec3.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace cw::PMath {

/// Unlike the engine's `Lerp`, these stop at both ends.
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float ratio) {
  return cw::Lerp(from, to, std::clamp(ratio, 0.f, 1.f));
}
constexpr Vec3 Lerp(Vec3 from, Vec3 to, float ratio) {
  const float t = std::clamp(ratio, 0.f, 1.f);
  return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}
constexpr Color Lerp(Color from, Color to, float ratio) {
  return cw::Lerp(from, to, std::clamp(ratio, 0.f, 1.f));
}

constexpr Color MakeColor(int r, int g, int b, int a = 255) { return Color::FromBytes(r, g, b, a); }
constexpr Color MakeColor(std::uint32_t rgb) { return Color::FromRgb(rgb); }

constexpr float GetDiff(float a, float b) { return std::max(a, b) - std::min(a, b); }

/// The point at `mu` on the curve from `p1` to `p3` that bends toward `p2`.
constexpr Vec2 Bezier2(Vec2 p1, Vec2 p2, Vec2 p3, float mu) {
  const float rest = 1 - mu;
  return p1 * (rest * rest) + p2 * (2 * rest * mu) + p3 * (mu * mu);
}

inline Vec2 GetRandomPosAtLine(Vec2 start, Vec2 end) {
  return cw::Lerp(start, end, RandomRange(0.f, 1.f));
}

}  // namespace cw::PMath

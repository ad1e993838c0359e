#pragma once

#include <algorithm>
#include <concepts>

#include "core/vec3.h"
#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace cw::Util {

template <std::integral T>
constexpr T Min(T a, T b) {
  return std::min(a, b);
}
template <std::integral T>
constexpr T Max(T a, T b) {
  return std::max(a, b);
}

/// Wraps degrees into (-180, 180].
float ClampAngle(float angle);
/// The dot product, times the length of `onNormal`.
float Proj(Vec2 vector, Vec2 onNormal);
constexpr float Cross(Vec2 lhs, Vec2 rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }

}  // namespace cw::Util

namespace cw::StaticUtil {

/// Degrees from straight up, positive to the left. Depth plays no part.
float AngleZ(Vec2 v);
inline float AngleZ(Vec3 v) { return AngleZ(v.XY()); }
Vec2 RotateZ(Vec2 v, float degrees);
/// Unlike the flat form, this one takes radians.
Vec3 RotateZ(Vec3 v, float radians);
constexpr Vec2 Rotate90(Vec2 v) { return {-v.y, v.x}; }

constexpr Vec2 WithX(Vec2 v, float x) { return {x, v.y}; }
constexpr Vec2 WithY(Vec2 v, float y) { return {v.x, y}; }
constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }
constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }
constexpr Vec3 WithXY(Vec3 v, float x, float y) { return {x, y, v.z}; }
constexpr Vec3 WithXY(Vec3 v, Vec2 xy) { return {xy.x, xy.y, v.z}; }
constexpr Color WithAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
/// Channels 0 to 3 are red, green, blue and alpha.
Color Set(Color color, int channel, float value);

/// On the endless line through `a` and `b`.
Vec2 NearestPointOnLine(Vec2 c, Vec2 a, Vec2 b);
/// Positive to the right of the way from `a` to `b`.
float DistToLine(Vec2 c, Vec2 a, Vec2 b);

}  // namespace cw::StaticUtil

/*
 * Provides the angle, rotation and line geometry declared in the header, on plain values without
 * shared state.
 */
#include "core/math_util.h"

#include <cmath>
#include <numbers>

namespace cw {
namespace {

constexpr float kHalfTurn = 180;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// A zero vector stays zero, which avoids a division by zero and lets the line functions accept `a`
// equal to `b`.
Vec2 Direction(Vec2 v) { return v == Vec2{} ? v : v / v.Length(); }

}  // namespace

float Util::ClampAngle(float angle) {
  const float wrapped = std::remainder(angle, 2 * kHalfTurn);
  // `remainder` can return either end, so 540 comes out as -180 and is turned into 180; 270 simply
  // gives -90.
  return wrapped == -kHalfTurn ? kHalfTurn : wrapped;
}

float Util::Proj(Vec2 vector, Vec2 onNormal) { return Dot(vector, onNormal) * onNormal.Length(); }

float StaticUtil::AngleZ(Vec2 v) {
  if (v == Vec2{}) return 0;
  // The absolute x makes straight down +180; the sign is put back below, so (1, 0) gives -90.
  const float degrees = std::atan2(std::abs(v.x), v.y) / std::numbers::pi_v<float> * kHalfTurn;
  return v.x > 0 ? -degrees : degrees;
}

Vec2 StaticUtil::RotateZ(Vec2 v, float degrees) {
  return Affine::Pose({}, degrees, {1, 1}).Apply(v);
}

Vec3 StaticUtil::RotateZ(Vec3 v, float radians) {
  const Vec2 turned = RotateZ(v.XY(), radians * kHalfTurn / std::numbers::pi_v<float>);
  return {turned.x, turned.y, v.z};
}

Color StaticUtil::Set(Color color, int channel, float value) {
  constexpr float Color::*kChannels[] = {&Color::r, &Color::g, &Color::b, &Color::a};
  // A channel out of range leaves the color as it was.
  if (channel >= 0 && channel < std::ssize(kChannels)) color.*kChannels[channel] = value;
  return color;
}

Vec2 StaticUtil::NearestPointOnLine(Vec2 c, Vec2 a, Vec2 b) {
  const Vec2 along = Direction(a - b);
  // With a (0, 0), b (10, 0) and c (3, 4), `along` is (-1, 0), the dot product 7 and the result
  // (3, 0).
  return b + along * Dot(along, c - b);
}

float StaticUtil::DistToLine(Vec2 c, Vec2 a, Vec2 b) {
  return Dot(Direction(Rotate90(a - b)), c - a);
}

}  // namespace cw

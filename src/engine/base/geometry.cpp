/*
 * Builds a transform from a pose, and inverts one.
 */
#include "engine/base/geometry.h"

#include <numbers>

namespace cw {

Affine Affine::Pose(Vec2 position, float degrees, Vec2 scale) {
  // Without a turn the axes stay exact, and the trigonometry is skipped.
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return Scaling({0, 0});
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Needs the inverted axes first: with scale 2 and origin (10, 0), the inverse has scale 0.5 and
  // origin (-5, 0).
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace cw

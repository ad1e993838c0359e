#pragma once

#include <algorithm>
#include <cmath>

namespace cw {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float Length() const { return std::sqrt(x * x + y * y); }
};

/// Not-a-number gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }
/// `std::lround`, without the call, for a value within the range of int: the part after the point
/// is exact for any float.
inline int RoundedHalfAway(float value) {
  const int whole = static_cast<int>(value);
  const int away = std::abs(value - static_cast<float>(whole)) >= 0.5f ? (value < 0 ? -1 : 1) : 0;
  return whole + away;
}
/// `std::ceil` of a value within the range of int, as an int: the conversion cuts towards zero,
/// which leaves only a positive value with a part after the point to be raised.
inline int CeilToInt(float value) {
  const int whole = static_cast<int>(value);
  return whole + (static_cast<float>(whole) < value ? 1 : 0);
}
/// `std::floor` of a value within the range of int, as an int: the conversion cuts towards zero,
/// which leaves only a negative value with a part after the point to be lowered.
inline int FloorToInt(float value) {
  const int whole = static_cast<int>(value);
  return whole - (static_cast<float>(whole) > value ? 1 : 0);
}

/// Not clamped, so that an easing curve can overshoot.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

/// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2, center + size / 2};
  }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }

  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  constexpr bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  constexpr Rect Union(const Rect& other) const {
    return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
  }
  constexpr bool operator==(const Rect&) const = default;
};

/// Maps a point p to `xAxis * p.x + yAxis * p.y + origin`.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static constexpr Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static constexpr Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {}}; }
  /// Scales, then turns counter-clockwise, then moves.
  static Affine Pose(Vec2 position, float degrees, Vec2 scale);

  constexpr Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  constexpr Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
  /// The upright bounds of the mapped rectangle.
  Rect Apply(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Apply(rect.Center()),
                        {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                         std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }

  /// `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }

  constexpr bool operator==(const Affine&) const = default;

  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  /// How much the transform stretches each of its own axes.
  Vec2 AxisLengths() const { return {xAxis.Length(), yAxis.Length()}; }
  /// A transform of scale 0 has no inverse; it gives one that maps everything to the origin.
  Affine Inverse() const;
};

}  // namespace cw

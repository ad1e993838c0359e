#pragma once

#include <concepts>
#include <limits>

namespace cw {

/// Drops the fraction. Unlike a cast it is defined for every input: a finite value out of range
/// gives the nearest end of the range, NaN gives 0, and an infinity gives the lowest value, so that
/// a division by zero never passes for a huge gain.
template <std::integral Int = int, std::floating_point Real>
constexpr Int Truncate(Real value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;  // NOLINT(misc-redundant-expression): true for NaN alone.
  if (value == std::numeric_limits<Real>::infinity()) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

}  // namespace cw

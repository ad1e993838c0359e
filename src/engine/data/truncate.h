#pragma once

#include <concepts>
#include <limits>

namespace cw {

/// Drops the fraction. Unlike a cast it is defined for every input: a value out of range gives
/// the nearest end of the range, and NaN gives 0.
template <std::integral Int = int, std::floating_point Real>
constexpr Int Truncate(Real value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  return static_cast<Int>(value);
}

}  // namespace cw

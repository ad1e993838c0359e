#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace cw {

/// The nearest value that an `int` holds.
constexpr int Saturate(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

}  // namespace cw

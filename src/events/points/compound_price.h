#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/truncate.h"

namespace cw {

/// A price that has grown by the fraction `growth` with each of `purchases`. It stops at the
/// largest `int`.
inline int CompoundPrice(int base, float growth, int purchases) {
  constexpr auto kCap = static_cast<float>(std::numeric_limits<int>::max());
  auto price = static_cast<float>(base);
  for (int i = 0; i < purchases && price < kCap; ++i) price += growth * price;
  return Truncate(std::floor(std::min(price, kCap)));
}

}  // namespace cw

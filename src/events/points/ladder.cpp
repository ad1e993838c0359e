/*
 * Counts the thresholds a value has reached and turns the rest into a share of the ladder's
 * height.
 */
#include "events/points/ladder.h"

#include <algorithm>

#include "engine/base/geometry.h"

namespace cw {

LadderProgress LadderProgress::At(const BigInt& value, std::span<const BigInt> thresholds) {
  if (thresholds.empty()) return {};
  const auto next =
      std::ranges::find_if(thresholds, [&](const BigInt& need) { return need > value; });
  const int reached = static_cast<int>(next - thresholds.begin());
  if (next == thresholds.end()) return {reached, 1};

  const BigInt previous = reached > 0 ? thresholds[reached - 1] : BigInt(0);
  const float gap = (*next - previous).ToFloat();
  // With thresholds 10, 20 and 40, a value of 30 has reached 2 and half the next gap: 2.5 / 3,
  // about 0.83.
  const float partial = gap > 0 ? (value - previous).ToFloat() / gap : 0;
  return {reached, Clamp01((reached + partial) / thresholds.size())};
}

}  // namespace cw

/*
 * Derives repeatable whole numbers and floats from one 64-bit state, which advances with each
 * draw; an integer range with equal bounds draws nothing.
 */
#include "engine/host/random.h"

#include <algorithm>
#include <cstdlib>

namespace cw {

int Random::Range(int min, int max) {
  // In 64 bits, since the distance between two ints can overflow an int.
  const std::int64_t span = std::int64_t{max} - min;
  if (span == 0) return min;
  const auto step = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  // Reversed bounds count down: from 5 to 2 gives 5, 4 or 3.
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float Random::Range(float min, float max) {
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

float Random::Value() {
  // A float holds 24 bits exactly, so the top value divides to exactly 1.
  constexpr std::uint64_t kLargest = (1 << 24) - 1;
  return static_cast<float>(Bits() & kLargest) / kLargest;
}

// SplitMix64.
std::uint64_t Random::Bits() {
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

}  // namespace cw

#pragma once

#include <cstdint>

namespace cw {

/// A generator that gives the same numbers for the same seed on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state(seed) {}

  void Seed(std::uint64_t seed) { state = seed; }

  /// From `min` up to, but without, `max`; `min` when they are equal.
  int Range(int min, int max);
  /// From `min` to `max`, both included.
  float Range(float min, float max);
  /// From 0 to 1, both included.
  float Value();
  std::uint64_t Bits();

 private:
  std::uint64_t state;
};

}  // namespace cw

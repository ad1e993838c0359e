#pragma once

#include <cstdint>

namespace cw {

/// The frame clock, in seconds. It moves only when the world steps.
class Time {
 public:
  static constexpr float kFixedStep = 0.033333335f;

  /// The length of this frame, times the time scale.
  static float Delta();
  static float RealDelta();
  /// The sum of `Delta` since the start.
  static double Now();
  static double RealNow();
  static std::int64_t Frame();

  static float Scale();
  static void SetScale(float scale);

 private:
  friend class World;
  static void Advance(float seconds);
};

}  // namespace cw

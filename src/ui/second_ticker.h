#pragma once

#include "engine/scene/frame_time.h"

namespace cw {

/// Paces what redraws once a second, such as a countdown: `if (ticker.Tick()) Redraw();`.
class SecondTicker {
 public:
  /// What becomes of the part of a frame that overshoots the second.
  enum class Excess { Drop, Carry };

  SecondTicker() = default;
  explicit SecondTicker(Excess excess) : excess(excess) {}

  /// Call it once a frame. True when another second has passed.
  bool Tick(float seconds = Time::Delta()) {
    elapsed += seconds;
    if (elapsed < 1) return false;
    elapsed = excess == Excess::Carry ? elapsed - 1 : 0;
    return true;
  }

  void Reset() { elapsed = 0; }

 private:
  Excess excess = Excess::Drop;
  float elapsed = 0;
};

}  // namespace cw

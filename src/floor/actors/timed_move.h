#pragma once

#include "engine/base/geometry.h"
#include "ui/ptween.h"

namespace cw {

/// A move between two points, on a clock that its owner advances.
struct TimedMove {
  /// Returns the point reached.
  Vec2 Advance(float dt) {
    moveTimer += dt;
    const float ratio = IsOver() ? 1 : Clamp01(moveTimer / moveTime);
    return PTween::Lerp(startPosition, targetPosition, ratio, easeType);
  }
  bool IsOver() const { return moveTimer >= moveTime; }

  Vec2 startPosition;
  Vec2 targetPosition;
  float moveTime = 1;
  PTween::EaseType easeType = Ease::Linear;
  float moveTimer = 0;
};

}  // namespace cw

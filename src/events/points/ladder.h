#pragma once

#include <span>

#include "engine/base/color.h"
#include "engine/data/big_int.h"

namespace cw {

/// How far a value has climbed a ladder of rising thresholds, whose steps are evenly spaced.
struct LadderProgress {
  static LadderProgress At(const BigInt& value, std::span<const BigInt> thresholds);

  /// The steps whose threshold is the value or less.
  int reached = 0;
  /// Of the ladder's height: 0 without steps, 1 when all are reached.
  float share = 0;
};

/// The colours of a reward cell on a ladder.
struct StepColors {
  Color ground;
  /// Around the amount.
  Color outline;
};

inline constexpr StepColors kReachedStep{Color::FromBytes(255, 216, 82),
                                         Color::FromBytes(176, 116, 0)};
inline constexpr StepColors kUnreachedStep{Color::FromBytes(255, 247, 237),
                                           Color::FromBytes(153, 125, 96)};
inline constexpr StepColors kUnreachedPremiumStep{Color::FromBytes(173, 0, 84),
                                                  Color::FromBytes(142, 0, 80)};

}  // namespace cw

#pragma once

#include "engine/data/ordered_map.h"

namespace cw {

/// The bingo machine: which reels have stopped, and on what.
class BingoSpinData {
 public:
  static constexpr int kNotFixed = -1;

  bool IsBingoSpinDisplayable() const;
  bool IsSpinAvailable() const;

  int GetFixedSpin(int slotIndex) const { return FixedBingoSpinBoard.Get(slotIndex, kNotFixed); }
  /// Saves at once, so that quitting cannot undo a spin.
  void SetFixedSpin(int slotIndex, int rewardIndex);

  /// False while the bingo button shows its tutorial arrow.
  bool bingoTuto = true;
  OrderedMap<int, int> FixedBingoSpinBoard;
};

}  // namespace cw

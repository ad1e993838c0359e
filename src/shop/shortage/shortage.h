#pragma once

namespace cw {

/// What the player lacks for a card's next level, and its price in gems.
struct Shortage {
  /// In the current record. A card that is not owned lacks one copy, and no nuts.
  static Shortage Of(int cardIdx);

  int copies = 0;
  int nuts = 0;
  int nutIdx = -1;
  int price = 0;
};

}  // namespace cw

#pragma once

#include "state/reward_data.h"

namespace cw {

/// How a line looks in the presenter's final grid. `NONE` has no cell there.
REWARDTYPE GridKindOf(int itemIdx);
/// How it looks as it comes out of the box, where every line is shown.
REWARDTYPE RevealKindOf(int itemIdx);

/// The pass value, other items, the cards from the rarest down, and last the currencies.
RewardList SortedForGrid(RewardList lines);

/// What multiplying a reward adds to it. The pass value is never multiplied.
RewardList ExtraOf(const RewardList& lines, int multiplier);

}  // namespace cw

#pragma once

#include <utility>
#include <vector>

#include "state/reward_data.h"

namespace cw {

class UserData;

/// What an ended event still owes the player, and the trade that brings it home to the main game:
/// the pass steps reached but not claimed, on the free track and, once bought, the premium one,
/// and the event's nuts at the exchange rate. The event's leftover points stay behind.
class ClosingExchange {
 public:
  /// The nut line's own icon, when no pass step gives nuts.
  static constexpr int kNutRewardType = 101;

  explicit ClosingExchange(int eventIdx) : eventIdx(eventIdx) {}

  /// The nuts given for the event's nuts.
  int getNutChangeValue() const;
  /// What the exchange gives. Without `boxOpen`, as it is listed before the trade: chests
  /// unopened, time warps in seconds, one line for each item; with it, as it is paid.
  RewardList getPassRewardList(bool boxOpen) const;
  /// The pass's share of the list, summed by icon code, the highest code first.
  std::vector<std::pair<int, int>> PassRewardsByType() const;

  /// Pays what is owed into the main record, empties the event's nuts, moves its pass counters
  /// past every step reached and marks it exchanged; both records are saved. Returns what was
  /// paid, chests opened and time warps turned to gold; empty when nothing was owed.
  RewardList Exchange() const;

 private:
  UserData& Event() const;

  int eventIdx;
};

}  // namespace cw

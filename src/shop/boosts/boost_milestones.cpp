/*
 * Works out which of the day's boost rewards can be claimed, from the table's steps and the
 * record's flags; the state itself stays in the record.
 */
#include "shop/boosts/boost_milestones.h"

#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {
namespace BoostMilestones {

// Keeps the first two rows that carry a reward, in table order. With rewards -1, 7, -1, 9 the
// milestones are the second and fourth rows.
std::array<const AdDoubleRow*, kCount> Rows() {
  std::array<const AdDoubleRow*, kCount> rows{};
  int found = 0;
  for (const AdDoubleRow& row : Metadata::AdDouble().OrderList()) {
    if (found == kCount) break;
    if (row.Reward_Idx != -1) rows[found++] = &row;
  }
  return rows;
}

// An `Order` of 3 with a `Time` of 1800 needs 5400 seconds. The cast comes first, so that the
// product is 64-bit.
std::int64_t Threshold(const AdDoubleRow& row) {
  return static_cast<std::int64_t>(row.Order) * row.Time;
}

// `milestone` must be 0 or 1; anything but 0 reads the second flag.
bool IsClaimed(const UserData& record, int milestone) {
  return milestone == 0 ? record.MultiplierActivation_Reward_1
                        : record.MultiplierActivation_Reward_2;
}

bool IsWaiting(const UserData& record, int milestone) {
  const AdDoubleRow* row = Rows()[milestone];
  return row != nullptr && !IsClaimed(record, milestone) &&
         record.MultiplierActivationTime_RewardCheck >= Threshold(*row);
}

bool AnyWaiting(const UserData& record) {
  for (int milestone = 0; milestone < kCount; ++milestone) {
    if (IsWaiting(record, milestone)) return true;
  }
  return false;
}

void StartNewDayIfDue(UserData& record) {
  if (record.IsResetAvailable()) record.ResetRemainAdActivationCount();
}

}  // namespace BoostMilestones
}  // namespace cw

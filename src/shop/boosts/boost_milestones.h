#pragma once

#include <array>
#include <cstdint>

#include "tables/shop/ad_double_info.h"

namespace cw {

class UserData;

/// The two rewards of the day's double-income boost. A milestone is reached when the day's highest
/// boost has come to its step's `Order` times `Time` seconds; one without a row is never reached.
namespace BoostMilestones {

inline constexpr int kCount = 2;

/// By number from 0; an entry is null when the table has fewer milestones.
std::array<const AdDoubleRow*, kCount> Rows();
std::int64_t Threshold(const AdDoubleRow& row);
bool IsClaimed(const UserData& record, int milestone);
/// Reached and not yet claimed.
bool IsWaiting(const UserData& record, int milestone);
bool AnyWaiting(const UserData& record);
/// At local midnight the day's views return and its milestones start again.
void StartNewDayIfDue(UserData& record);

}  // namespace BoostMilestones
}  // namespace cw

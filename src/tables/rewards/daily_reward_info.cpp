/*
 * Reads the daily rewards and keeps the highest day among the rows it reads.
 */
#include "tables/rewards/daily_reward_info.h"

#include <algorithm>

#include "engine/base/log.h"

namespace cw {

const DailyRewardRow* DailyRewardInfo::GetInfo(int day) const {
  const Info* info = Infos().Find(day);
  // Until a parse has ended, a lookup that finds nothing returns null without logging.
  if (info == nullptr && isInit) LogError("info dont exist, day: {}", day);
  return info;
}

void DailyRewardInfo::ReadColumns(RowReader& row, Info& info) {
  info.RewardIdx = row.Int("reward_idx");
  info.RewardValue = row.Int("reward_value");
  maxDay = std::max(maxDay, info.key);
}

}  // namespace cw

/*
 * Reads a level's row and updates the highest and the rewarded levels.
 */
#include "tables/factory/upgrade_value_info.h"

#include <algorithm>

namespace cw {

void UpgradeValueInfo::ReadColumns(RowReader& row, Info& info) {
  info.price = row.Big(Column::Optional("price"));
  info.Value = row.Int("value");
  info.Speed = row.Float("speed");
  info.RewardIdx = row.Int("reward_idx");
  info.RewardCount = row.Int("reward_count");
  // A reward on row 9 is paid on reaching level 10, so 10 is stored.
  if (info.RewardCount > 0) rewardLevels.push_back(info.key + 1);
  maxLevel = std::max(maxLevel, info.key);
}

}  // namespace cw

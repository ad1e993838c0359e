/*
 * Fills a level record from each row and keeps the highest level seen, whatever order the rows
 * come in.
 */
#include "tables/factory/carry_value_info.h"

#include <algorithm>

namespace cw {

void CarryValueInfo::ReadColumns(RowReader& row, Info& info) {
  info.price = row.Big("price");
  info.Value = row.Int("value");
  info.Speed = row.Float("speed");
  info.RewardIdx = row.Int("reward_idx");
  info.RewardCount = row.Int("reward_count");
  maxLevel = std::max(maxLevel, info.key);
}

}  // namespace cw

/*
 * Fills a time attack row, whose table key is also its stage; a bad "clear_cnt" reads as 0 without
 * failing the row.
 */
#include "tables/stages/stage_time_attack_info.h"

namespace cw {

void StageTimeAttackInfo::ReadColumns(RowReader& row, Info& info) {
  info.StageIdx = info.key;
  info.RewardIdx = row.Int("reward_idx");
  info.RewardType = row.Int("reward_type");
  info.Time = row.Int("time");
  info.ClearCount = row.Int(Column::Lenient("clear_cnt"));
}

}  // namespace cw

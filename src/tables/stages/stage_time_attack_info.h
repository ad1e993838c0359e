#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

struct StageTimeAttackRow : BaseInfo::BaseDataInfo {
  int StageIdx = 0;
  int RewardIdx = 0;
  /// The icon kind of the reward.
  int RewardType = 0;
  /// The limit in seconds, and the quests to clear within it.
  int Time = 0;
  int ClearCount = 0;
};

/// The stages that start a time attack ("Timeattack").
class StageTimeAttackInfo : public KeyedTable<StageTimeAttackRow> {
 public:
  StageTimeAttackInfo() : KeyedTable("start_stage") {}

  /// Most stages have none, so a miss is not logged.
  const Info* GetInfo(int stageIdx) const { return Infos().Find(stageIdx); }
  bool IsTimeAttack(int stageIdx) const { return Infos().Contains(stageIdx); }

 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw

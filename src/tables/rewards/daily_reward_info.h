#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

struct DailyRewardRow : BaseInfo::BaseDataInfo {
  int RewardIdx = 0;
  int RewardValue = 0;
};

/// The reward of each day of the ladder, from day 1 ("DailyReward").
class DailyRewardInfo : public KeyedTable<DailyRewardRow> {
 public:
  DailyRewardInfo() : KeyedTable("day") {}

  const Info* GetInfo(int day) const;
  int MaxDay() const { return maxDay; }

 private:
  void ReadColumns(RowReader& row, Info& info) override;
  void EndParsing() override { isInit = true; }

  int maxDay = 0;
  bool isInit = false;
};

}  // namespace cw

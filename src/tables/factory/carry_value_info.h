#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

struct CarryValueRow : BaseInfo::UpgradeInfo {
  int Value = 0;
  float Speed = 0;
  int RewardIdx = 0;
  int RewardCount = 0;
};

/// A level curve for carriers. The start-up load has no table of this shape.
class CarryValueInfo : public KeyedTable<CarryValueRow> {
 public:
  CarryValueInfo() : KeyedTable("level") {}

  int MaxLevel() const { return maxLevel; }

 private:
  void ReadColumns(RowReader& row, Info& info) override;

  int maxLevel = 0;
};

}  // namespace cw

#pragma once

#include <vector>

#include "tables/source/keyed_table.h"

namespace cw {

/// A line level; `price` buys the next one.
struct UpgradeValueRow : BaseInfo::UpgradeInfo {
  /// Gold added to each product.
  int Value = 0;
  /// Working seconds per product.
  float Speed = 0;
  /// The item paid on leaving this level, or -1.
  int RewardIdx = 0;
  int RewardCount = 0;
};

/// The level curve of a line ("Upgrade_Value").
class UpgradeValueInfo : public KeyedTable<UpgradeValueRow> {
 public:
  UpgradeValueInfo() : KeyedTable("level") {}

  int MaxLevel() const { return maxLevel; }
  /// The levels on reaching which a line is rewarded.
  const std::vector<int>& RewardLevels() const { return rewardLevels; }

 private:
  void ReadColumns(RowReader& row, Info& info) override;

  int maxLevel = 0;
  std::vector<int> rewardLevels;
};

}  // namespace cw

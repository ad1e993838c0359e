#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

/// A press level; `price` buys the next one.
struct MoldSpeedRow : BaseInfo::UpgradeInfo {
  /// Seconds between two products.
  float speed = 0;
};

/// The level curve of the press ("Mold_Speed").
class MoldSpeedInfo : public KeyedTable<MoldSpeedRow> {
 public:
  MoldSpeedInfo() : KeyedTable("level") {}

  int MaxLevel() const { return maxLevel; }

 private:
  void ReadColumns(RowReader& row, Info& info) override;

  int maxLevel = 0;
};

}  // namespace cw

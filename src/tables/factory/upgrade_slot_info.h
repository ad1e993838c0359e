#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

/// The price of each slot of a line, by its index from 0 ("Upgrade_Slot").
class UpgradeSlotInfo : public KeyedTable<BaseInfo::UpgradeInfo> {
 public:
  UpgradeSlotInfo() : KeyedTable("index") {}

 private:
  void ReadColumns(RowReader& row, Info& info) override { info.price = row.Big("price"); }
};

}  // namespace cw

#pragma once

#include "tables/source/keyed_table.h"

namespace cw {

/// A line; `price` opens it.
struct UpgradeLayerAddRow : BaseInfo::UpgradeInfo {
  /// Percentages applied, when above 0, to the line's level prices and to the gold it adds.
  BigInt price_add;
  BigInt value_add;
  /// Seconds added to the line's working time.
  float speed_add = 0;
};

/// What sets each line apart from the common level curve ("UpgradeLayer_Add").
class UpgradeLayerAddInfo : public KeyedTable<UpgradeLayerAddRow> {
 public:
  /// In file order; -1 without rows.
  int FirstIdx() const { return Infos().empty() ? -1 : Infos().front().key; }
  int LastIdx() const { return Infos().empty() ? -1 : Infos().back().key; }

 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw

#pragma once

#include <string>

#include "tables/source/keyed_table.h"

namespace cw {

/// The name and the picture of an event's items depend on the current game.
struct ItemRow : BaseInfo::BaseDataInfo {
  std::string Img() const;
  std::string Name() const;

  std::string NameKey;
  std::string img;
  int Price = 0;
};

/// Everything that the player can hold ("Item").
class ItemInfo : public KeyedTable<ItemRow> {
 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw

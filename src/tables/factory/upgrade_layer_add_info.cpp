/*
 * Copies four cells of a row into a line's record, whose key is not set here.
 */
#include "tables/factory/upgrade_layer_add_info.h"

namespace cw {

void UpgradeLayerAddInfo::ReadColumns(RowReader& row, Info& info) {
  info.price_add = row.Big("price_add");
  info.value_add = row.Big("value_add");
  info.price = row.Big("price");
  info.speed_add = row.Float("speed_add");
}

}  // namespace cw

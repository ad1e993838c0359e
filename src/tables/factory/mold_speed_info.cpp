/*
 * Fills a press level from each row and tracks the highest level key seen.
 */
#include "tables/factory/mold_speed_info.h"

#include <algorithm>

namespace cw {

void MoldSpeedInfo::ReadColumns(RowReader& row, Info& info) {
  info.price = row.Big("price");
  info.speed = row.Float("speed");
  maxLevel = std::max(maxLevel, info.key);
}

}  // namespace cw

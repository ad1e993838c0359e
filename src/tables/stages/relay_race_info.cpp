/*
 * Appends one race step per parsed row; `GetInfo` goes by position in that list, not by the
 * "order" cell, which is kept in `key`.
 */
#include "tables/stages/relay_race_info.h"

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const RelayRaceRow* RelayRaceInfo::GetInfo(int order) const { return ElementAt(infos, order); }

void RelayRaceInfo::ParseRow(RowReader& row) {
  Info& info = infos.emplace_back();
  info.needValue = row.Int("clear_cnt");
  info.key = row.Int("order");
  info.rType = row.Int("reward_type");
  info.rIdx = row.Int("reward_idx");
  info.rValue = row.Int("reward_value");
}

}  // namespace cw

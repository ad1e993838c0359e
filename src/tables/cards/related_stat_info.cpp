/*
 * Collects the bonus steps by group, keeping the order of the table's rows.
 */
#include "tables/cards/related_stat_info.h"

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const std::vector<RelatedStatRow>& RelatedStatInfo::GetGroupData(int groupIdx) const {
  return GroupOf(infos, groupIdx);
}

void RelatedStatInfo::ParseRow(RowReader& row) {
  const auto group = row.TryInt("stat_group");
  if (!group) return;
  // Nothing sorts the steps, and refreshRelatedValue stops at the first one too high, so rows must
  // come in ascending Stat_Lv.
  Info& info = infos[*group].emplace_back();
  info.Group = *group;
  info.Order = row.Int(Column::Lenient("stat_order"));
  info.Stat_Lv = row.Int("stat_lv");
  info.Stat_Type = static_cast<E_RELATED_TYPE>(row.Int("stat_type"));
  info.Stat_Value = row.Float("stat_value");
}

}  // namespace cw

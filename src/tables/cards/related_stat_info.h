#pragma once

#include <map>
#include <vector>

#include "tables/source/base_info.h"
#include "tables/table_types.h"

namespace cw {

struct RelatedStatRow {
  int Group = 0;
  int Order = 0;
  /// The set level that unlocks the step.
  int Stat_Lv = 0;
  E_RELATED_TYPE Stat_Type{};
  float Stat_Value = 0;
};

/// The bonus steps of the card sets ("Related_Stat").
class RelatedStatInfo : public BaseInfo {
 public:
  using Info = RelatedStatRow;

  const std::vector<Info>& GetGroupData(int groupIdx) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void BeginParsing(const TableRows&) override { ClearDatas(); }
  void ParseRow(RowReader& row) override;

  std::map<int, std::vector<Info>> infos;
};

}  // namespace cw

#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

/// The groups that chests draw their cards from, with weights out of 10000 ("GachaPercentage").
class GachaPercentageInfo : public BaseInfo {
 public:
  struct Info : BaseDataInfo {
    int GroupIdx = 0;
    int ItemIdx = 0;
    int Ratio = 0;
  };

  /// Draws one item; 0 for an unknown group. The weights are not normalised: the first entry
  /// takes what they leave of 10000, and weight beyond 10000 is never drawn.
  int GetItemIdxByTable(int groupIdx) const;
  const std::vector<Info>& PercentInfoList() const { return percentInfoList; }

  void ClearDatas() override;

 private:
  struct GachaInfo {
    int ItemIdx = 0;
    /// The group's weights up to and including this entry.
    std::int64_t LimitRatio = 0;
  };

  void BeginParsing(const TableRows&) override { ClearDatas(); }
  void ParseRow(RowReader& row) override;
  void EndParsing() override;
  void CachingTable();

  std::vector<Info> percentInfoList;
  std::map<int, std::vector<GachaInfo>> cachedPercentDatas;
};

}  // namespace cw

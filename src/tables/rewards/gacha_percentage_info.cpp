/*
 * Loads weighted entries by group and draws one by comparing a roll with running totals. Rows
 * first gather in a flat list, and the totals are built from it only if the whole table parsed, so
 * after a failed parse each group is empty and a draw gives 0.
 */
#include "tables/rewards/gacha_percentage_info.h"

#include "core/random_range.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {
namespace {

constexpr int kFullRatio = 10000;

}  // namespace

int GachaPercentageInfo::GetItemIdxByTable(int groupIdx) const {
  const int roll = RandomRange(1, kFullRatio + 1);
  const auto& entries = GroupOf(cachedPercentDatas, groupIdx);
  if (entries.empty()) return 0;
  // Weights 3000 and 5000 give totals 3000 and 8000: a roll of 3001 to 8000 takes the second
  // entry, and other rolls fall through to the first.
  for (auto i = entries.size() - 1; i > 0; --i) {
    if (entries[i - 1].LimitRatio < roll && roll <= entries[i].LimitRatio)
      return entries[i].ItemIdx;
  }
  return entries.front().ItemIdx;
}

void GachaPercentageInfo::ClearDatas() {
  percentInfoList.clear();
  cachedPercentDatas.clear();
}

void GachaPercentageInfo::ParseRow(RowReader& row) {
  row.StopAtFirstFailure();
  Info info;
  info.key = info.GroupIdx = row.Int({"group_idx", "Error!! group_idx"});
  info.ItemIdx = row.Int({"item_idx", "Error!! item_idx"});
  info.Ratio = row.Int({"ratio", "Error!! ratio"});
  if (row.HasFailed()) return row.EndTable();
  percentInfoList.push_back(info);
}

void GachaPercentageInfo::EndParsing() {
  if (IsParsingSucceed()) CachingTable();
}

void GachaPercentageInfo::CachingTable() {
  cachedPercentDatas.clear();
  for (const Info& info : percentInfoList) {
    auto& entries = cachedPercentDatas[info.GroupIdx];
    const std::int64_t before = entries.empty() ? 0 : entries.back().LimitRatio;
    entries.push_back({info.ItemIdx, before + info.Ratio});
  }
}

}  // namespace cw

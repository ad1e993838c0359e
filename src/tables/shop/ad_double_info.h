#pragma once

#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct AdDoubleRow {
  int Order = 0;
  /// The seconds of double income that one ad view adds.
  int Time = 0;
  int Reward_Type = 0;
  /// -1 for a step without a reward.
  int Reward_Idx = 0;
  int Reward_Value = 0;
};

/// The ladder of the double-income boost ("Ad_Double").
class AdDoubleInfo : public BaseInfo {
 public:
  using Info = AdDoubleRow;

  const std::vector<Info>& OrderList() const { return orderList; }
  /// By position from 0; null, and logged, outside the ladder.
  const Info* GetInfo(int idx) const;
  /// The steps that carry a reward.
  std::vector<const Info*> GetRewardInfo() const;
  int GetDataCount() const { return static_cast<int>(orderList.size()); }
  /// The longest boost, in seconds.
  int MaxTime() const;
  int GetMaxTimeHour() const;

  /// A ladder in the remote configuration takes the place of `rows`.
  bool Parsing(const TableRows& rows) override;
  void ClearDatas() override { orderList.clear(); }

 private:
  void BeginParsing(const TableRows&) override { ClearDatas(); }
  void ParseRow(RowReader& row) override;

  std::vector<Info> orderList;
};

}  // namespace cw

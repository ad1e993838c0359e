#pragma once

#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct RelayRaceRow : BaseInfo::BaseDataInfo {
  /// The race points that reach this step.
  int needValue = 0;
  /// The reward: its icon kind, item or chest, and amount.
  int rType = 0;
  int rIdx = 0;
  int rValue = 0;
};

/// The steps of the stage race ("Relay_Race").
class RelayRaceInfo : public BaseInfo {
 public:
  using Info = RelayRaceRow;

  const std::vector<Info>& GetInfoList() const { return infos; }
  /// By position from 0; null outside the list.
  const Info* GetInfo(int order) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::vector<Info> infos;
};

}  // namespace cw

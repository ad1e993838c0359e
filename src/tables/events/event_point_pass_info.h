#pragma once

#include <map>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct EventPointPassRow : BaseInfo::BaseDataInfo {
  /// The event's id.
  int Type = 0;
  BigInt NeedPoint;
  /// The free reward: its icon kind, item or chest, and amount.
  int rType = 0;
  int rIdx = 0;
  int rValue = 0;
  /// The premium reward.
  int rPreType = 0;
  int rPreIdx = 0;
  int rPreValue = 0;
};

/// The steps of each event's point pass ("Event_PointPass", or "Event_PointPass_CN").
class EventPointPassInfo : public BaseInfo {
 public:
  using Info = EventPointPassRow;

  const std::vector<Info>& GetInfoList(int type) const;
  /// By position from 0; null outside the pass.
  const Info* GetInfo(int type, int order) const;
  /// The number of steps that `passPoint` reaches.
  int GetPassRewardPointCnt(int type, const BigInt& passPoint) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<int, std::vector<Info>> infos;
};

}  // namespace cw

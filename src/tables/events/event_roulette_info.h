#pragma once

#include <map>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct EventRouletteRow : BaseInfo::BaseDataInfo {
  /// The row's position in the file.
  int index = 0;
  /// The prize's number within its roulette.
  int order = 0;
  /// The prize: its icon kind, item or chest, and amount.
  int reward_type = 0;
  int reward_idx = 0;
  int reward_value = 0;
  int ratio = 0;
};

/// The prizes of the event roulettes ("Event_Roulette").
class EventRouletteInfo : public BaseInfo {
 public:
  using Info = EventRouletteRow;

  const std::vector<Info>& GetInfosTypeList(int type) const;
  /// By position within the roulette; null outside it.
  const Info* GetInfo(int type, int index) const;
  const Info* GetInfoOrder(int type, int order) const;
  /// Draws a prize by weight, the first having one chance more than its ratio; null without any.
  const Info* GetReward(int rouletteType) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<int, std::vector<Info>> infos;
};

}  // namespace cw

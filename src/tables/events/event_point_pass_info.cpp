/*
 * Groups the pass steps by event in file order, so a step's position in its group is its order in
 * the pass. GetPassRewardPointCnt relies on that order and expects the needed points to rise from
 * step to step.
 */
#include "tables/events/event_point_pass_info.h"

#include <algorithm>

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const std::vector<EventPointPassRow>& EventPointPassInfo::GetInfoList(int type) const {
  return GroupOf(infos, type);
}

const EventPointPassRow* EventPointPassInfo::GetInfo(int type, int order) const {
  return ElementAt(GetInfoList(type), order);
}

int EventPointPassInfo::GetPassRewardPointCnt(int type, const BigInt& passPoint) const {
  const auto& steps = GetInfoList(type);
  const auto isAhead = [&](const Info& step) { return step.NeedPoint > passPoint; };
  // With steps at 10, 30 and 60, 30 points give 2, since a step is reached on equality; when no
  // step is ahead, the result is the full count.
  return static_cast<int>(std::ranges::find_if(steps, isAhead) - steps.begin());
}

void EventPointPassInfo::ParseRow(RowReader& row) {
  constexpr std::string_view kBadReward = "value dont exist, key: {0}";
  const auto type = row.TryInt({"type", "type is null or empty"});
  if (!type) return;
  Info& info = infos[*type].emplace_back();
  info.key = info.Type = *type;
  info.NeedPoint = row.Big({"point_value", "price dont exist, key: {0}"});
  info.rType = row.Int({"reward_nor_type", kBadReward});
  info.rIdx = row.Int({"reward_nor_idx", kBadReward});
  info.rValue = row.Int({"reward_nor_value", kBadReward});
  info.rPreType = row.Int({"reward_pre_type", kBadReward});
  info.rPreIdx = row.Int({"reward_pre_idx", kBadReward});
  info.rPreValue = row.Int({"reward_pre_value", kBadReward});
}

}  // namespace cw

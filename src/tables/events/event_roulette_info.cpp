/*
 * Groups prizes by roulette type in file order, finds them by position or by order number, and
 * draws one at random by weight.
 */
#include "tables/events/event_roulette_info.h"

#include "core/random_range.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const std::vector<EventRouletteRow>& EventRouletteInfo::GetInfosTypeList(int type) const {
  return GroupOf(infos, type);
}

const EventRouletteRow* EventRouletteInfo::GetInfo(int type, int index) const {
  return ElementAt(GetInfosTypeList(type), index);
}

const EventRouletteRow* EventRouletteInfo::GetInfoOrder(int type, int order) const {
  return FindBy(GetInfosTypeList(type), &Info::order, order);
}

const EventRouletteRow* EventRouletteInfo::GetReward(int rouletteType) const {
  const auto& prizes = GetInfosTypeList(rouletteType);
  if (prizes.empty()) return nullptr;
  int total = 0;
  for (const Info& prize : prizes) total += prize.ratio;
  // Ratios 10, 30 and 60 give a roll from 0 to 100: 0 to 10 takes the first prize, 11 to 40 the
  // second and 41 to 100 the third.
  int roll = RandomRange(0, total + 1);
  for (const Info& prize : prizes) {
    if (roll <= prize.ratio) return &prize;
    roll -= prize.ratio;
  }
  return &prizes.back();
}

void EventRouletteInfo::ParseRow(RowReader& row) {
  Info& info = infos[row.Int("type")].emplace_back();
  // This counts through the whole file, so it is not the position within a roulette that GetInfo
  // takes.
  info.key = info.index = row.Position();
  info.order = row.Int("order");
  info.reward_type = row.Int("reward_type");
  info.reward_idx = row.Int({"reward_idx", "rewad_idx dont exist, key: {0}"});
  info.reward_value = row.Int("reward_value");
  info.ratio = row.Int("ratio");
}

}  // namespace cw

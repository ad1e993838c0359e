/*
 * Turns the levels of owned cards into the bonuses of card sets. A refresh clears the totals, adds
 * up the steps that each set has reached, and passes the set's sum to the alarm check, which
 * remembers the highest sum announced so far.
 */
#include <algorithm>
#include <limits>

#include "state/card_set_level.h"
#include "state/ports.h"
#include "state/user_data.h"
#include "tables/cards/related_info.h"
#include "tables/cards/related_stat_info.h"
#include "tables/metadata.h"

namespace cw {

// The weakest card decides: levels 3, 5 and 4 give 3, and a card the record lacks counts as 0. A
// set without cards gets -1, below even a step at level 0.
int LevelOfSet(const UserData& record, const RelatedInfo::Info& set) {
  if (set.CardIdx.empty()) return -1;
  int level = std::numeric_limits<int>::max();
  for (const int idx : set.CardIdx) {
    const auto card = record.GetCard(idx);
    level = std::min(level, card ? card->Level : 0);
  }
  return level;
}

void UserData::refreshRelatedValue() {
  if (IsEventRecord()) return;
  related_Value.Clear();
  for (const RelatedInfo::Info& set : Metadata::RelatedInfo().GetInfos()) {
    const int level = LevelOfSet(*this, set);
    float sum = 0;
    for (const auto& step : Metadata::RelatedStatInfo().GetGroupData(set.Stat_Group)) {
      // Stops at the first step out of reach, so a group's steps must stand in ascending level.
      if (level < step.Stat_Lv) break;
      related_Value[step.Stat_Type] += step.Stat_Value;
      sum += step.Stat_Value;
    }
    checkRelatedAlarm(set.Index, sum);
  }
  Ports::Floor().RedrawRelatedValue();
}

float UserData::getRelatedValue(E_RELATED_TYPE type) const { return related_Value.Get(type); }

void UserData::checkRelatedAlarm(int idx, float value) {
  if (value == 0) return;
  const RELATED_ALARM* alarm = related_alarm.Find(idx);
  // A sum that drops and later returns to its old height raises no second alarm.
  if (alarm == nullptr || value > alarm->value) setRelatedAlarm(idx, value, true);
}

void UserData::setRelatedAlarm(int idx, float value, bool view) {
  related_alarm[idx] = {value, view};
}

void UserData::setRelatedAlarmView(int idx, bool view) {
  if (RELATED_ALARM* alarm = related_alarm.Find(idx)) alarm->view = view;
}

bool UserData::isRelatedAlarm(int idx) const { return related_alarm.Get(idx).view; }

bool UserData::isAllRelatedAlarm() const {
  return std::ranges::any_of(related_alarm, [](const auto& entry) { return entry.second.view; });
}

}  // namespace cw

/*
 * Reads and advances one reward track of an event's pass. Progress is a single counter per track
 * in the event's record, while the rewards are paid into the main record.
 */
#include "events/points/pass_track.h"

#include <algorithm>

#include "core/game_type.h"
#include "engine/data/format.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/metadata.h"

namespace cw {

EventData& PassTrack::Event() const { return Me::GetHomeType(eventType).eventData; }

// A reference into the record, so that a claim can write through it. It holds the number of steps
// claimed, which is also the order of the next one.
int& PassTrack::Counter() const {
  return premium ? Event().pointRewardPreCnt : Event().pointRewardCnt;
}

const EventPointPassRow* PassTrack::Step(int order) const {
  return Metadata::EventPointPass().GetInfo(eventType, order);
}

bool PassTrack::IsOpen() const { return !premium || Event().isPremium; }

// A negative count reads as nothing claimed.
int PassTrack::Next() const { return std::max(Counter(), 0); }

bool PassTrack::IsReached(int order) const {
  const EventPointPassRow* step = Step(order);
  return step != nullptr && Event().pointPassValue >= step->NeedPoint;
}

PassTrack::Reward PassTrack::RewardAt(int order) const {
  const EventPointPassRow& step = *Step(order);
  return premium ? Reward{step.rPreType, step.rPreIdx, step.rPreValue}
                 : Reward{step.rType, step.rIdx, step.rValue};
}

RewardList PassTrack::Claim(int order) const {
  RewardList rewards;
  if (!CanClaim(order)) return rewards;
  // Checking the last step is enough, since thresholds rise. With 2 steps claimed, claiming order
  // 4 pays orders 2, 3 and 4 and leaves the counter at 5.
  for (int i = Next(); i <= order; ++i) {
    const Reward reward = RewardAt(i);
    TycoonHelper::AddRewardListItem(kMainGameType, rewards, reward.idx, reward.value, 0);
    Report(i);
  }
  // Has to be set before the save below, or the rewards could be stored without it and claimed
  // again.
  Counter() = order + 1;
  Me::GetBaseHome().Grant(rewards);
  // This stores the event's counter in the same transaction.
  Me::GetBaseHome().SaveData();
  return rewards;
}

void PassTrack::Report(int order) const {
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::PASS, "season",
                                        {StageParameter(),
                                         {"lv", Format("{0:D2}", order)},
                                         {"type", premium ? "P" : "F"},
                                         {"season", Format("{0:D3}", eventType)}});
}

}  // namespace cw

/*
 * Works out what was earned while the player was away: gold for the popup, and points for the
 * event's box. Both start from a time mark, need at least Offline_min seconds, and count boosted
 * seconds a second time. The box is filled first, because the checks for the gold offer may return
 * early.
 */
#include <algorithm>

#include "engine/data/truncate.h"
#include "state/game_time.h"
#include "state/ports.h"
#include "state/saturate.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// A missing card gives 1, which leaves the product in FillPointBox unchanged.
int BonusOf(const std::shared_ptr<CardData>& card) { return card ? card->BonusValue() : 1; }

// Only whole cycles count: 100 seconds at 30 a cycle make 3.
int BoxesMadeIn(int seconds, float cycleSeconds) {
  return std::max(Truncate(static_cast<float>(seconds) / cycleSeconds), 0);
}

}  // namespace

void UserData::ResetOfflineRewardTime() {
  // An offer that is still open is worked out again on return, from the same moment. The box does
  // not wait for the offer, so it keeps a mark of its own.
  if (offlineOfferOpen) {
    boxFilledTime = GameTime::UtcTicks();
  } else {
    RewardCheckTime = GameTime::UtcTicks();
    boxFilledTime = 0;
  }
}

void UserData::OnOfflinePopupClosed() {
  // Must come before the reset, which would otherwise move only the box's mark and leave the same
  // absence to be offered again.
  offlineOfferOpen = false;
  ResetOfflineRewardTime();
}

void UserData::UpdateOfflineValue() {
  if (!CurrentStageData) return;
  FillPointBox();

  const int away = GameTime::SecondsSince(RewardCheckTime);
  if (away < Tuning().Offline_min || !Ports::HasMainScreen()) return;
  int sec = away;
  int boosted = 0;
  // An absence of exactly the minimum gets no boost. With a maximum of 7200, 10000 seconds away
  // and 1000 of boost, gold is worked out for 8200 seconds.
  if (away > Tuning().Offline_min) {
    sec = std::min(away, Tuning().Offline_max);
    boosted = std::min(OriginMultiplierActivationtime, sec);
  }
  if (sec < Tuning().Offline_min) return;

  const BigInt gold =
      CurrentStageData->GetOfflineGoldTemp(SaturatingAdd(sec, boosted), true, false);
  Ports::MainScreen().OpenOfflinePopup(sec, boosted, std::max(gold, BigInt(0)));
}

void UserData::FillPointBox() {
  if (!IsEventRecord() || eventData.pointLevel <= 0 || !eventData.manager) return;
  // The later mark wins, so time already paid into the box is not paid twice while the offer stays
  // open.
  const int away = GameTime::SecondsSince(std::max(RewardCheckTime, boxFilledTime));
  if (away < Tuning().Offline_min) return;
  const auto* level = Metadata::EventPoint().GetInfo(eventData.pointLevel);
  const auto* station =
      Metadata::EventPointMaker().GetInfo(GameType, CurrentStageData->GetStageNum());
  if (level == nullptr || station == nullptr) return;

  const BigInt perBox = BigInt(station->addPoint) * level->Value *
                        BonusOf(GetCard(station->Manager_Main)) *
                        BonusOf(GetCard(station->Manager_Sub));
  const int seconds = SaturatingAdd(std::min(away, Tuning().Offline_max),
                                    std::min(away, OriginMultiplierActivationtime));
  // The mark moves to now even if no cycle was completed; a part cycle is not carried over.
  boxFilledTime = GameTime::UtcTicks();
  eventData.AddPointBoxPoint(BigInt(std::max(perBox.ToInt(), 0)) *
                             BoxesMadeIn(seconds, level->Time));
}

void UserData::SetMultiplierActivationTime(const BigInt& seconds) {
  boostSeconds = std::max(seconds.ToInt(), 0);
}

void UserData::AddMultiplierActivationTime(const BigInt& amount) {
  SetMultiplierActivationTime(amount + boostSeconds);
  // Keeps the highest boost length reached, not the current one.
  MultiplierActivationTime_RewardCheck =
      std::max<std::int64_t>(MultiplierActivationTime_RewardCheck, boostSeconds);
}

}  // namespace cw

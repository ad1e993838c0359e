/*
 * Keeps the daily allowances for boost views and ad tickets, decides when interstitials are due or
 * skipped, and gives out the daily reward. Both allowances work alike: the caller asks whether a
 * reset is due, and the reset refills the count and sets its next basis to the coming local
 * midnight. The ad skip and the cross-promotion rewards live in the main record, so event records
 * reach them through Me. The share time is kept apart from the records, directly in the
 * preferences.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/data_index.h"
#include "core/game_consts.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/storage/record_keys.h"
#include "state/storage/record_text.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/daily_reward_info.h"
#include "tables/shop/ad_double_info.h"

namespace cw {
namespace {

/// A basis from before this run's last reset was loaded from an older text, and earns no other.
bool IsResetDue(std::int64_t basis, std::int64_t lastReset) {
  // Suppose a reset at tick 500 moved the basis to 900. If a load brings back a basis of 400, it
  // lies before 500 and earns no second reset, while 900 does once the clock reaches it.
  return basis >= lastReset && GameTime::LocalTicks() >= basis;
}

int FreeGemCooldown() {
  return GameConsts::IsChinese() ? Tuning().CN_shop_gem_cooltime : Tuning().IOS_shop_gem_cooltime;
}

}  // namespace

int UserData::maxAdActivationCount() const { return Metadata::AdDouble().GetDataCount(); }

int UserData::GetAdActivationTimeIndex() const {
  // Views used are the table's rows less those remaining: 10 rows with 7 left give 3.
  return maxAdActivationCount() - remainAdActivationCount;
}

void UserData::ReduceRemainAdActivationTime() {
  // At zero nothing changes, so nothing is saved either.
  if (remainAdActivationCount <= 0) return;
  --remainAdActivationCount;
  SaveData();
}

bool UserData::IsResetAvailable() const { return IsResetDue(resetBasisDateTime, lastResetTime); }

void UserData::ResetRemainAdActivationCount() {
  remainAdActivationCount = maxAdActivationCount();
  resetBasisDateTime = GameTime::NextLocalMidnight();
  lastResetTime = GameTime::LocalTicks();
  MultiplierActivation_Reward_1 = false;
  MultiplierActivation_Reward_2 = false;
  MultiplierActivationTime_RewardCheck = boostSeconds;
  SaveData();
}

int UserData::maxAdTicketBuyCount() const { return Tuning().slot_ticket_limit; }

void UserData::ReduceRemainAdTickeyBuyCount() {
  if (remainAdTicketBuyCount <= 0) return;
  --remainAdTicketBuyCount;
  SaveData();
}

bool UserData::IsResetAdTicketAvailable() const {
  return IsResetDue(resetBasisDateTimeForSlot, lastResetTimeForSlot);
}

void UserData::ResetRemainAdTicketBuyCount() {
  remainAdTicketBuyCount = maxAdTicketBuyCount();
  // The tickets have a basis and a last reset of their own, so refilling them leaves the boost
  // views' reset untouched.
  resetBasisDateTimeForSlot = GameTime::NextLocalMidnight();
  lastResetTimeForSlot = GameTime::LocalTicks();
  SaveData();
}

bool UserData::IsOfferwallAdsReward() const { return GetOfferwallAdsTime() == 0; }

std::int64_t UserData::GetOfferwallAdsTime() const {
  // A timer of zero or less means that no wait is running, so the gems can be taken at once.
  if (OfferwallAdsRewardTimer <= 0) return 0;
  const std::int64_t passed = GameTime::SecondsSince(OfferwallAdsRewardTimer);
  // With a cooldown of 3600 seconds and 1000 passed, 2600 remain. The floor of 0 matters because
  // IsOfferwallAdsReward tests for exactly that value.
  return std::max<std::int64_t>(FreeGemCooldown() - passed, 0);
}

bool UserData::IsBeforeStage(int mainStageIdx, int eventStageIdx) const {
  const int idx = CurrentStageIdx();
  // Having no stage counts as being before any threshold. The threshold stage itself is no longer
  // before it, so ads begin there.
  return idx == -1 || idx < (IsEventRecord() ? eventStageIdx : mainStageIdx);
}

bool UserData::IsSkipQuestClearAds() const {
  return IsBeforeStage(Tuning().Ad_quest_clear_start_stage,
                       Tuning().event_Ad_quest_clear_start_stage);
}

bool UserData::IsSkipStageClearAds() const {
  return IsBeforeStage(Tuning().Ad_stage_clear_start_stage,
                       Tuning().event_Ad_stage_clear_start_stage);
}

bool UserData::IsSkipChestDoubleAds() const {
  return IsBeforeStage(Tuning().Ad_Chest_double_appear_stage, DataIndex::FirstStageIdx);
}

bool UserData::PossiblePlayAds() const {
  // This check also protects the stage access below: without a stage the quest ads are skipped,
  // and the function returns here.
  if (IsSkipQuestClearAds() || Ports::MainScreen().InterstitialAdsCool() > 0) return false;
  const int every = IsEventRecord() ? Tuning().event_quest_clear_count_show_interstitial
                                    : Tuning().quest_clear_count_show_interstitial;
  // The added 1 stands for the quest about to be claimed: with an interval of 3 and 2 quests
  // cleared, the next claim is followed by an ad. An interval of zero turns the ads off and must
  // be ruled out before the division.
  return every > 0 && (CurrentStageData->QuestClearCount + 1) % every == 0;
}

bool UserData::IsAdsSkipActive() const {
  // The main record's skip covers every game, while an event's own skip holds only for that
  // event's record.
  return Me::GetBaseHome().IsAdsSkipActivated || (IsEventRecord() && IsAdsSkipActivated_Event);
}

std::optional<bool> UserData::StoredAdsSkip() {
  const std::string text = Host::Current().preferences.GetString(RecordKey(kMainGameType));
  if (text.empty()) return std::nullopt;
  std::vector<std::string> faults;
  const std::optional<SavedRecord> stored = ReadRecordText(text, kMainGameType, faults);
  return stored && stored->IsAdsSkipActivated;
}

void UserData::setAdsSkipActive(bool active) {
  UserData& main = Me::GetBaseHome();
  main.IsAdsSkipActivated = active;
  if (IsEventRecord()) main.SaveData();
}

void UserData::setAdsSkipActive_Event(bool active) {
  // Ignored on the main record, which has no use for an event's skip.
  if (IsEventRecord()) IsAdsSkipActivated_Event = active;
}

bool UserData::PossibleReward() const { return PossibleDailyRewardTime <= GameTime::LocalTicks(); }

void UserData::RewardDaily() {
  if (!PossibleReward()) return;
  // The day is marked first: the grant may save, and must not be there without its mark.
  ++DailyRewardCount;
  PossibleDailyRewardTime = GameTime::NextLocalMidnight();
  // The count has already been raised, so the first reward is looked up under 1 for a record that
  // starts at 0. A day without a row still uses up its turn and grants nothing.
  if (const auto* day = Metadata::DailyReward().Infos().Find(DailyRewardCount)) {
    AddItemCount(day->RewardIdx, day->RewardValue);
  }
}

bool UserData::CheckShowSocialShare() const {
  const Host& host = Host::Current();
  // A missing or unreadable time becomes 0, which the next check treats as never shared.
  const double shared =
      ParseNumber<double>(host.preferences.GetString(RECEIVE_TIME_KEY)).value_or(0);
  if (!(shared > 0)) return true;
  // A time that is not yet past, as after the clock was set back, doesn't offer the share again.
  if (shared >= GameTime::UnixSeconds()) return false;
  const DateTime sharedAt = Util::ConvertFromUnixTimestamp(shared, true);
  // Calendar days are compared, not 24 hours: after a share at 23:50, the offer returns at
  // midnight.
  return sharedAt.Date() != host.clock.LocalNow().Date();
}

void UserData::SetRecevedShareTime() {
  Host::Current().preferences.SetString(RECEIVE_TIME_KEY, FormatValue(GameTime::UnixSeconds()));
}

const OrderedMap<int, bool>& UserData::GetOtherGame() const {
  return Me::GetBaseHome().OtherGameReward;
}

void UserData::SetOtherGameRewarded(int index) {
  UserData& main = Me::GetBaseHome();
  main.OtherGameReward[index] = true;
  main.SaveIfNotCurrent();
}

}  // namespace cw

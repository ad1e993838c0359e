/*
 * Keeps the counters for points, pass, roulette, investments and part-time hires, with limits from
 * tables and tuning values. Points move from `pointBox` to `point`, and from there to
 * `pointPassValue`, which decides the pass steps reached. Hires run in periods: `EmployPartTime`
 * uses them up, the last one starts the cool-down, and `RemainEmployCnt` refills them once that is
 * over. No method here calls for a save itself.
 */
#include "state/event_data.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/game_type.h"
#include "engine/host/host.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_invest_info.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

/// The press counts too.
int SeatedManagers(const StageData& stage) {
  int seated = stage.IsEquipCreateManager() ? 1 : 0;
  for (const auto& [layer, line] : stage.FactoryDatas) seated += line->IsEquipManager() ? 1 : 0;
  return seated;
}

}  // namespace

EventData::EventData() : eventDate(GameTime::UtcTicks()) {}

void EventData::AnnouncePoints() {
  OnChangeEventPoint.Emit(point);
  Ports::MainScreen().DrawEventPoint();
}

void EventData::AddPoint(const BigInt& addPoint) {
  // `addPoint` may be negative, and the balance stops at 0: 30 points and -50 leave 0.
  point = std::max(point + addPoint, BigInt(0));
  AnnouncePoints();
}

void EventData::AddPointBoxPoint(const BigInt& addPoint) {
  pointBox += addPoint;
  OnChangeEventPoint.Emit(point);
}

BigInt EventData::SetBoxToPoint() {
  if (pointBox <= 0) return 0;
  // Emptied before the points are announced, so that whatever the announcement calls finds the box
  // at 0 and cannot take the same points twice.
  BigInt box = std::exchange(pointBox, 0);
  AddPoint(box);
  return box;
}

void EventData::SetPointToPassPoint(const BigInt& addPoint) {
  if (point < addPoint) return;
  pointPassValue += addPoint;
  point -= addPoint;
  AnnouncePoints();
}

bool EventData::IsRewardAvailable() const {
  const int eventId = Metadata::EventPeriod().GetIsEventIdx(false);
  const auto isReached = [&](int order) {
    // The count of claimed steps is also the order of the next one, since orders start at 0: with
    // 2 claimed, steps 0 and 1 are done and step 2 is looked up. Past the last step there is no
    // row, so nothing waits.
    const auto* step = Metadata::EventPointPass().GetInfo(eventId, order);
    return step != nullptr && pointPassValue >= step->NeedPoint;
  };
  return isReached(pointRewardCnt) || (isPremium && isReached(pointRewardPreCnt));
}

bool EventData::OwesPassSteps(int eventId) const {
  const int reached = Metadata::EventPointPass().GetPassRewardPointCnt(eventId, pointPassValue);
  return reached > pointRewardCnt || (isPremium && reached > pointRewardPreCnt);
}

bool EventData::IsRewardCntCheck(int order, bool premium) const {
  return order < (premium ? pointRewardPreCnt : pointRewardCnt);
}

bool EventData::setPremiumChestOpenCnt() {
  if (!isPremium) return false;
  const int limit =
      Tuning().pass_chest_90001_maxup + (isPremium_B ? Tuning().pass2_chest_90001_maxup : 0);
  // With a limit of 2, successive calls give true, true, false; the false one sets the counter
  // back to 0 and the round starts again.
  const bool isExtra = premiumChestOpenCnt < limit;
  premiumChestOpenCnt = isExtra ? premiumChestOpenCnt + 1 : 0;
  return isExtra;
}

bool EventData::isFirstRoulette() const {
  return Tuning().event_roulette_free_onoff == 0 || rouletteCnt > 0 || firstRouletteUsed;
}

bool EventData::isFirstRouletteAds() const {
  return Tuning().event_roulette_free_onoff == 0 || firstRouletteAdsUsed;
}

int EventData::GetInvestLevel(int index) const {
  const auto* row = Metadata::EventInvest().GetInfo(index);
  // The list can be shorter than the table until `InvestLevelUp` extends it, so an index past its
  // end means level 0.
  if (row == nullptr || index >= std::ssize(investLevel)) return 0;
  return std::clamp(investLevel[index], 0, row->TotalLevel());
}

void EventData::InvestLevelUp(int index) {
  const auto* row = Metadata::EventInvest().GetInfo(index);
  const int level = GetInvestLevel(index);
  if (row == nullptr || level >= row->TotalLevel()) return;
  // Grows the list to the table's length but never shrinks it, so levels already held are not cut
  // off.
  investLevel.resize(std::max(investLevel.size(), Metadata::EventInvest().GetInvestList().size()));
  investLevel[index] = level + 1;
}

int EventData::PremiumHires() const {
  return (isPremium ? Tuning().pass_partime_maxcount_up : 0) +
         (isPremium_B ? Tuning().pass2_partime_maxcount_up : 0);
}

int EventData::MaxEmployCnt() const { return Tuning().parttime_maxcount + PremiumHires(); }

int EventData::RemainEmployCnt() {
  // A start of 0 means that no cool-down has begun. With a start of 1000 and a length of 60, hires
  // are held back up to second 1059 and renewed at 1060.
  const bool isCoolingDown =
      EmployCoolStartSec != 0 && GameTime::UtcSeconds() < EmployCoolStartSec + EmployCoolTimeSec;
  if (EmployCnt <= 0 && !isCoolingDown) {
    EmployCnt = MaxEmployCnt();
    EmployCoolTimeSec = 0;
  }
  return EmployCnt;
}

bool EventData::EmployPartTime(int layer, std::int64_t sec) {
  if (RemainEmployCnt() <= 0) return false;
  const std::int64_t now = GameTime::UtcSeconds();
  EmployState[layer] = now + sec;
  // Only the hire that brings the count to 0 stamps the start; earlier ones leave the cool-down
  // alone.
  if (--EmployCnt == 0) EmployCoolStartSec = now;
  return true;
}

bool EventData::EnableEmployPartTime() {
  const auto& stage = Me::Home().CurrentStageData;
  const int firstStage =
      IsEventGame() ? Tuning().parttime_start_stage : Tuning().parttime_start_stage_2;
  if (!stage || stage->Idx < firstStage || !Ports::HasFloor()) return false;

  const int vacancies = Tuning().parttime_start_manager + PremiumHires();
  // With 5 lines and a `vacancies` of 2, at least 4 managers must be seated. A larger `vacancies`
  // asks for fewer.
  if (SeatedManagers(*stage) < std::ssize(stage->FactoryDatas) - vacancies + 1) return false;

  Preferences& preferences = Host::Current().preferences;
  const std::string introducedKey = std::to_string(CurrentGameType()) + "_partTimeEnabled";
  if (preferences.GetInt(introducedKey) != 1 && EmployState.empty()) {
    // Marked before the popup opens, since it asks again while it draws.
    preferences.SetInt(introducedKey, 1);
    // This entry also keeps the introduction from running again, as the test above wants
    // `EmployState` empty.
    EmployState[TycoonHelper::MoldLayerIndex] = 0;
    Ports::MainScreen().OpenPartTimeManager(-1);
  }
  return true;
}

}  // namespace cw

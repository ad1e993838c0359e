/*
 * Builds the analytics parameters for a game, stage and account, logs ad rewards with them, and
 * shows or removes the banner. Calls without a record fall back on `Me::Home()`. The season comes
 * from the current game type even when another record is passed, so only the stage and the skip
 * flag follow that record.
 */
#include "progression/ad_reports.h"

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "platform/account/game_center_manager.h"
#include "platform/ads/game_ad_manager.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

// Still shows the banner itself: `StageBaseIdx` + 3 keeps it, + 4 removes it.
constexpr int kLastBannerStageIdx = DataIndex::StageBaseIdx + 3;

FirebaseHelper::Parameter StageOf(const UserData& record) {
  return {"stage", FirebaseHelper::GetStageNumberStringFromStageIndex(record.CurrentStageIdx())};
}

}  // namespace

FirebaseHelper::Parameter SeasonParameter() {
  return {"season", FormatValue(CurrentGameType(), "D3")};
}

FirebaseHelper::Parameter StageParameter() { return StageOf(Me::Home()); }

void ReportVideoOffer() {
  GameAdManager::Instance().ReportCustomEvent(GameAdManager::EVENT_ID_RewardedVideoEntryAdScenario);
}

void ReportAdReward(std::string_view contents) { ReportAdReward(contents, Me::Home()); }

void ReportAdReward(std::string_view contents, const UserData& record) {
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::AD, contents,
                                        AdRewardParameters(record));
}

FirebaseHelper::Parameters AdRewardParameters(const UserData& record) {
  FirebaseHelper::Parameters parameters{
      StageOf(record), {"skip", record.IsAdsSkipActive() ? "Y" : "N"}, SeasonParameter()};
  const GameCenterManager& account = GameCenterManager::Instance();
  // Without a valid id the parameter is left out, not sent empty.
  if (account.IsValidateID()) parameters.emplace_back("userid", account.UserId());
  return parameters;
}

void RestoreBanner() {
  if (IsEventGame() || Me::Home().CurrentStageIdx() > kLastBannerStageIdx) {
    GameAdManager::Instance().RemoveBanner();
  } else {
    GameAdManager::Instance().ShowBanner();
  }
}

}  // namespace cw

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

constexpr int kLastBannerStageIdx = DataIndex::StageBaseIdx + 3;

}  // namespace

FirebaseHelper::Parameter SeasonParameter() {
  return {"season", FormatValue(CurrentGameType(), "D3")};
}

FirebaseHelper::Parameter StageParameter() {
  return {"stage",
          FirebaseHelper::GetStageNumberStringFromStageIndex(Me::Home().CurrentStageIdx())};
}

void ReportVideoOffer() {
  GameAdManager::Instance().ReportCustomEvent(GameAdManager::EVENT_ID_RewardedVideoEntryAdScenario);
}

void ReportAdReward(std::string_view contents) {
  FirebaseHelper::Parameters parameters{
      StageParameter(), {"skip", Me::Home().IsAdsSkipActive() ? "Y" : "N"}, SeasonParameter()};
  const GameCenterManager& account = GameCenterManager::Instance();
  if (account.IsValidateID()) parameters.emplace_back("userid", account.UserId());
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::AD, contents, parameters);
}

void RestoreBanner() {
  if (IsEventGame() || Me::Home().CurrentStageIdx() > kLastBannerStageIdx) {
    GameAdManager::Instance().RemoveBanner();
  } else {
    GameAdManager::Instance().ShowBanner();
  }
}

}  // namespace cw

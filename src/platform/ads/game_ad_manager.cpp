/*
 * Decides whether and when ads are shown, on top of the plug-ins that DruvansAdMgr chooses. Init
 * comes first: it reads the stored ad removal, starts the plug-ins and requests ads along with the
 * remote settings. The cached removal flag then steers the show calls: a removed video still pays
 * its reward, while interstitials and banner hiding are skipped.
 */
#include "platform/ads/game_ad_manager.h"

#include <string>
#include <utility>

#include "core/debug.h"
#include "core/game_consts.h"
#include "engine/data/text.h"
#include "engine/scene/frame_time.h"
#include "platform/ads/druvans_ad_mgr.h"
#include "platform/analytics/druvans_tracker_mgr.h"
#include "platform/native/qz_core_utils.h"
#include "platform/prefs/x_player_prefs.h"
#include "platform/recommend/tessik_ad_adc.h"

namespace cw {
namespace {

constexpr char kAdRemoveKey[] = "qz_ad_remove";
constexpr char kIntervalKey[] = "inst_interval";
constexpr char kNotInitialised[] = "GameAdManager is not init, return";
constexpr int kDefaultIntervalSeconds = 60;
constexpr int kBannerWidth = 320;
constexpr int kBannerHeight = 50;

struct AdSignals {
  Signal<> adCoinEarned;
};

DruvansAdMgr& Plugins() { return DruvansAdMgr::Instance(); }
std::string ChannelId() { return DruvansTrackerMgr::Instance().GetChannelID(); }

void RecordShown(ADAnalyticsType type) {
  DruvansTrackerMgr::Instance().GetPlugin().OnRecordAdEvent(type, true);
}

// Hides the banner from the next frame on and brings it back one second later than asked: 30
// seconds give 31.
Routine HideBannerFor(float seconds) {
  co_await NextFrame();
  Plugins().GetBannerPlugin().HideBanner();
  co_await Seconds(seconds);
  co_await Seconds(1);
  Plugins().GetBannerPlugin().ShowBanner();
}

}  // namespace

Signal<>& GameAdManager::AdCoinEarned() { return PerRun<AdSignals>().adCoinEarned; }

void GameAdManager::Init() {
  CW_DEBUG(Log("GameAdManager init"));
  // Set before RequestAds, which refuses to run without it.
  isInit = true;
  // This call also refreshes the cached flag that the later methods test without reading the
  // preferences.
  if (IsAdRemoved()) return;
  Plugins().Init();
  RequestAds();
}

void GameAdManager::RequestAds() {
  if (!isInit) CW_DEBUG(LogError(kNotInitialised));
  if (!isInit || isAdRemoved) return;
  FetchAdConfig();
  CW_DEBUG(Log("GameAdManager RequestAds"));
  Plugins().GetBannerPlugin().SetBannerLayout(DruvansAdBannerGravity::BOTTOM, kBannerWidth,
                                              kBannerHeight);
  Plugins().GetInstPlugin().RequestInterstitial();
  Plugins().GetRewardPlugin().RequestReward();
}

void GameAdManager::FetchAdConfig() {
  TessikAdAdc::FetchTessikAdcInfo(
      GameConsts::BUNDLE_ID(), ChannelId(),
      WhileAlive(this, [this](const WebAdInfo& info) { ApplyAdConfig(info); }),
      [](const std::string& error) {
        CW_DEBUG(LogErrorFormat("[FetchAdConfig] ERROR {0}", error));
      });
}

void GameAdManager::ApplyAdConfig(const WebAdInfo& info) {
  // Text that is no number becomes -1 and fails the tests below, as 0 does, so the old value
  // stays. A rate of "3" with an empty interval sets the counter to 3 and leaves the interval
  // alone.
  const int count = ParseNumber<int>(info.cfg_show_rate).value_or(-1);
  const int interval = ParseNumber<int>(info.inst_interval).value_or(-1);
  if (count > 0) {
    CW_DEBUG(LogFormat(
        "[FetchAdConfig] fetch adc info, inst count :{0}, inst interval :{1}, bundleID:{2}, "
        "channelID:{3}",
        count, interval, GameConsts::BUNDLE_ID(), ChannelId()));
    mDefaultInstCounter = count;
  }
  // The interval goes to the preferences, where CheckInterstitialTime reads it, while the counter
  // lives only in this object.
  if (interval > 0) XPlayerPrefs::SetInt(kIntervalKey, interval);
}

void GameAdManager::SetAdRemove(bool removed) {
  XPlayerPrefs::SetInt(kAdRemoveKey, removed ? 1 : 0);
  XPlayerPrefs::Save();
  isAdRemoved = removed;
}

bool GameAdManager::IsAdRemoved() {
  isAdRemoved = XPlayerPrefs::GetInt(kAdRemoveKey) == 1;
  return isAdRemoved;
}

void GameAdManager::ShowVideo(Action tempSuccessAction, Action failAction) {
  if (isAdRemoved) {
    CW_DEBUG(Log("video ad is removed, pass"));
    // The reward is paid at once, but no view is recorded and AdCoinEarned stays silent, since no
    // ad was watched.
    if (tempSuccessAction) tempSuccessAction();
    return;
  }
  CW_DEBUG(Log("Show video ad"));
  if (!getRewardOK()) {
    QZCoreUtils::ShowAlertDialog("网络错误", "暂时无法显示广告，请稍后重试");
    // Asks for ads again so that a later try may succeed; this attempt still ends as failed.
    RequestAds();
    if (failAction) failAction();
    return;
  }
  // The reward runs before the signal, so listeners of AdCoinEarned find it already granted.
  const auto watched = [reward = std::move(tempSuccessAction)] {
    RecordShown(ADAnalyticsType::VIDEO);
    if (reward) reward();
    AdCoinEarned().Emit();
  };
  Plugins().GetRewardPlugin().ShowRewardAd(watched, std::move(failAction));
}

bool GameAdManager::getRewardOK() const { return Plugins().GetRewardPlugin().IsVideoAdAvaliable(); }

// Does not look at the interval itself; a caller that wants the spacing asks CheckInterstitialTime
// first.
void GameAdManager::ShowInterstitial() {
  if (!isInit) CW_DEBUG(Log(kNotInitialised));
  if (!isInit || isAdRemoved) return;
  CW_DEBUG(Log("Show Interstitial ad"));
  Plugins().GetInstPlugin().ShowInterstitial([] { RecordShown(ADAnalyticsType::INST); }, [] {});
}

// More than a query: a true answer restarts the wait, so ask once per ad. The limit itself is
// still too early: with 60 seconds, 60.0 gives false and 60.5 gives true.
bool GameAdManager::CheckInterstitialTime() {
  const int interval = XPlayerPrefs::GetInt(kIntervalKey, kDefaultIntervalSeconds);
  if (Time::RealNow() - mTimeLock <= interval) return false;
  mTimeLock = Time::RealNow();
  return true;
}

void GameAdManager::HideBannerForSeconds(int seconds) {
  if (isAdRemoved) return;
  CW_DEBUG(Log("Hide Banner ad"));
  StartRoutine(HideBannerFor(static_cast<float>(seconds)));
}

void GameAdManager::ReportCustomEvent(std::string_view eventId, const AdEventValues* valueMap) {
  // Custom events go through the reward slot's plug-in, whichever ad they concern, and are sent
  // even when ads are removed.
  Plugins().GetRewardPlugin().ReportCustomEvent(eventId, valueMap);
}

}  // namespace cw

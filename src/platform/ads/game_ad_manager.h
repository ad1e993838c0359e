#pragma once

#include <string_view>

#include "core/singleton_mono.h"
#include "engine/base/signal.h"
#include "platform/ads/druvans_ad_template.h"

namespace cw {

struct WebAdInfo;

/// The game's one entry to advertising.
class GameAdManager : public SingletonMono<GameAdManager> {
 public:
  static constexpr char EVENT_KEY_ScenesID[] = "ScenesID";
  static constexpr char EVENT_ID_RewardedVideoEntryAdScenario[] = "RewardedVideoEntryAdScenario";
  static constexpr char EVENT_ID_InterstitialEntryAdScenario[] = "InterstitialEntryAdScenario";

  /// A video was watched and its reward granted: the player is owed one ad coin.
  static Signal<>& AdCoinEarned();

  void Init();
  void RequestAds();
  void FetchAdConfig();

  /// Holds for every game type, and is stored at once.
  void SetAdRemove(bool removed);
  bool IsAdRemoved();

  /// Exactly one of the actions runs, most often inside this call. With ads removed it succeeds
  /// without a video, and without an ad coin.
  void ShowVideo(Action tempSuccessAction, Action failAction = nullptr);
  bool getRewardOK() const;

  /// The caller keeps the cool-down.
  void ShowInterstitial();
  /// True at most once in each interval of the ad configuration.
  bool CheckInterstitialTime();
  int InstCounter() const { return mDefaultInstCounter; }

  /// The game keeps its screen free of banners, so these two do nothing.
  void ShowBanner() {}
  void RemoveBanner() {}
  void HideBannerForSeconds(int seconds);

  void ReportCustomEvent(std::string_view eventId, const AdEventValues* valueMap = nullptr);

 private:
  void ApplyAdConfig(const WebAdInfo& info);

  bool isInit = false;
  bool isAdRemoved = false;
  double mTimeLock = 0;
  int mDefaultInstCounter = 5;
};

}  // namespace cw

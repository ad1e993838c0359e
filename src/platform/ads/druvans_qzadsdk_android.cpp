/*
 * Passes ad calls on to the QZADSDK singleton and turns its native messages into pausing and
 * resuming the game. Apart from the start-up flag it keeps no state of its own.
 */
#include "platform/ads/druvans_qzadsdk_android.h"

#include <utility>

#include "platform/ads/qzadsdk.h"
#include "platform/boot/druvans_system.h"

namespace cw {

void DruvansQZADSDKAndroid::Init() {
  // One component may serve all three slots, in which case the ad manager calls this three times;
  // the exchange lets only the first reach the SDK.
  if (!std::exchange(m_bInitialized, true)) QZADSDK::Instance().Initialize();
}

void DruvansQZADSDKAndroid::SetBannerLayout(DruvansAdBannerGravity gravity, int /*width*/,
                                            int /*height*/) {
  using enum DruvansAdBannerGravity;
  // Any gravity but TOP becomes BOTTOM, and the size is not passed on.
  QZADSDK::Instance().SetBannerLayoutGravity(gravity == TOP ? TOP : BOTTOM);
}

void DruvansQZADSDKAndroid::ShowRewardAd(Action successCallback, Action failCallback) {
  QZADSDK::Instance().ShowVideoAd(successCallback, failCallback);
}

void DruvansQZADSDKAndroid::ShowInterstitial(Action successCallback, Action failCallback) {
  QZADSDK::Instance().ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

void DruvansQZADSDKAndroid::ShowBanner() { QZADSDK::Instance().ShowBannerAd(); }
void DruvansQZADSDKAndroid::HideBanner() { QZADSDK::Instance().HideBannerAd(); }

void DruvansQZADSDKAndroid::ReportCustomEvent(std::string_view eventId,
                                              const AdEventValues* valueMap) {
  QZADSDK::Instance().ReportCustomEvent(eventId, valueMap);
}

void DruvansQZADSDKAndroid::OnNativeMessage(std::string_view message,
                                            std::string_view /*argument*/) {
  // Pause and live messages must come in pairs, since a pause set here lasts until something
  // clears it. Other messages are ignored.
  if (message == "SEND_GAME_PAUSE") DruvansSystem::SetGamePauseActive(true);
  if (message == "SEND_GAME_LIVE") DruvansSystem::SetGamePauseActive(false);
}

}  // namespace cw

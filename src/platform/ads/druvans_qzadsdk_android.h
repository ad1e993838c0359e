#pragma once

#include "platform/ads/druvans_ad_template.h"
#include "platform/native/native_bridge.h"

namespace cw {

/// The plug-in that forwards to `QZADSDK`. It holds the game still while an ad covers the screen.
class DruvansQZADSDKAndroid : public DruvansAdTemplate, public NativeMessageReceiver {
 public:
  void Init() override;
  void SetBannerLayout(DruvansAdBannerGravity gravity, int width, int height) override;
  bool IsVideoAdAvaliable() const override { return true; }
  void ShowRewardAd(Action successCallback, Action failCallback) override;
  void ShowInterstitial(Action successCallback, Action failCallback) override;
  void ShowBanner() override;
  void HideBanner() override;
  void ReportCustomEvent(std::string_view eventId, const AdEventValues* valueMap) override;

  void OnNativeMessage(std::string_view message, std::string_view argument) override;

 private:
  bool m_bInitialized = false;
};

}  // namespace cw

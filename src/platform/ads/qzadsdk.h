/*
 * Connects the game to the device's ad library: requests go out through CallNative, and answers
 * come back by name to OnNativeMessage. Interstitial answers run a stored action, while banner
 * answers go to the registered listener.
 */
#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/ads/druvans_ad_template.h"
#include "platform/native/native_bridge.h"

namespace cw {

// The protected, non-virtual destructor keeps anyone from deleting a listener through this
// interface, so its owner stays responsible for it.
class IQZADSDKBannerCallback : public Tracked {
 public:
  virtual void onBannerShow(std::string_view result) = 0;
  virtual void onBannerClose(std::string_view result) = 0;
  virtual void onBannerError(std::string_view result) = 0;

 protected:
  ~IQZADSDKBannerCallback() = default;
};

/// The game's end of the device's ad library, which answers with messages to this object's name.
class QZADSDK : public Component, public NativeMessageReceiver {
 public:
  using QZADBannerGravity = DruvansAdBannerGravity;
  // Native messages are addressed to this name, so it must match what the native side uses.
  static constexpr char kObjectName[] = "QZADSDK";

  static QZADSDK& Instance();

  void Initialize() { CallNative("initialize"); }
  void EnableDebugOutput() { CallNative("enableDebugOutput"); }
  void ShowTestPanel() { CallNative("showTestPanel"); }
  void ReportCustomEvent(std::string_view eventId, const AdEventValues* map);

  /// Succeeds when the ad is closed.
  void ShowInterstitialAd(Action success, Action fail);
  // Differs from ShowInterstitialAd only in the native method it calls; no interval is measured
  // here.
  void ShowInterstitialAdWithTimeInterval(Action success, Action fail);
  /// Succeeds at once: rewarded videos never reach the library.
  void ShowVideoAd(const Action& success, const Action& fail);

  void SetBannerLayoutGravity(QZADBannerGravity gravity);
  void ShowBannerAd() { CallNative("showBannerAd"); }
  void HideBannerAd() { CallNative("hideBannerAd"); }
  // There is one listener at a time, and a new one replaces it.
  void SetBannerListener(IQZADSDKBannerCallback* listener) { bannerListener = listener; }

  void OnNativeMessage(std::string_view message, std::string_view argument) override;

 private:
  void OnCreate() override;
  void Present(std::string_view method, Action success, Action fail);
  void OnShowFailed() const;
  void OnClosed() const;
  void TellBannerListener(std::string_view message, std::string_view argument) const;

  // Present overwrites both at each request, and they stay set after they have run.
  Action successAction;
  Action failAction;
  Handle<IQZADSDKBannerCallback> bannerListener;
};

}  // namespace cw

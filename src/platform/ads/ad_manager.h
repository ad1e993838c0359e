#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "platform/native/native_bridge.h"

namespace cw {

/// Keeps track of the ad that a device may show as the game opens. No scene carries it.
class AdManager : public Component, public NativeMessageReceiver {
 public:
  static constexpr char RESULT_SUCCESS[] = "1";

  /// Never on the first start, nor in the region build.
  void InitAdmob();
  void InitGoogleOpenAd();
  /// `isAdsSkipActive` comes from the stored main record; without a record it is false.
  void ShowGoogleOpenAd(bool isAdsSkipActive);
  void NativeAppOpenAdLoaded(std::string_view loaded);
  bool DidFirstOpenAd() const { return didFirstOpenAd; }

  void OnNativeMessage(std::string_view message, std::string_view argument) override;

 private:
  bool didFirstOpenAd = false;
};

}  // namespace cw

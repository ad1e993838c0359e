#pragma once

#include <functional>
#include <optional>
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
  /// What the main game's stored record says of the ad skip: nothing while no record is stored.
  using StoredAdsSkip = std::function<std::optional<bool>()>;
  /// The records are kept above this layer, so the start-up connects their reader.
  static void SetStoredAdsSkip(StoredAdsSkip reader);

  /// The opening ad is for whoever has no ad skip, and for a first start with no record at all.
  void ShowGoogleOpenAd();
  void NativeAppOpenAdLoaded(std::string_view loaded);
  bool DidFirstOpenAd() const { return didFirstOpenAd; }

  void OnNativeMessage(std::string_view message, std::string_view argument) override;

 private:
  bool didFirstOpenAd = false;
};

}  // namespace cw

/*
 * Sends ad requests to the device's library through CallNative, and turns the messages that come
 * back into the stored success and fail actions or into banner listener calls. Instance and
 * OnCreate keep one object for this, held by a handle in PerRun. Both kinds of interstitial share
 * a single pair of actions, so a new request replaces the pair of the one before. Rewarded videos
 * take a separate path that ends inside ShowVideoAd.
 */
#include "platform/ads/qzadsdk.h"

#include <utility>

#include "core/debug.h"
#include "engine/base/per_run.h"
#include "engine/scene/object.h"

namespace cw {
namespace {

struct LiveSdk {
  Handle<QZADSDK> instance;
};

}  // namespace

QZADSDK& QZADSDK::Instance() {
  const Handle<QZADSDK>& instance = PerRun<LiveSdk>().instance;
  // OnCreate, not this method, stores the handle.
  return instance ? *instance : Object::Create(kObjectName).Add<QZADSDK>();
}

void QZADSDK::OnCreate() {
  Handle<QZADSDK>& instance = PerRun<LiveSdk>().instance;
  // A second component takes its whole owner object down with it and leaves the first one
  // registered.
  if (instance) {
    Owner().Destroy();
    return;
  }
  instance = this;
  Owner().KeepAcrossScenes();
}

void QZADSDK::ReportCustomEvent(std::string_view eventId, const AdEventValues* map) {
  std::string values;
  // A null map sends an empty text, while an empty map sends the dump of an empty object.
  if (map != nullptr) {
    Json object = Json::Object();
    for (const auto& [key, value] : *map) object.Set(key, value);
    values = object.Dump();
  }
  CallNative("reportCustomEvent", {eventId, values});
}

void QZADSDK::ShowInterstitialAd(Action success, Action fail) {
  Present("showInterstitialAd", std::move(success), std::move(fail));
}

void QZADSDK::ShowInterstitialAdWithTimeInterval(Action success, Action fail) {
  Present("showInterstitialAdWithTimeInterval", std::move(success), std::move(fail));
}

void QZADSDK::ShowVideoAd(const Action& success, const Action& /*fail*/) {
  if (success) success();
}

void QZADSDK::SetBannerLayoutGravity(QZADBannerGravity gravity) {
  CallNative("setBannerLayoutGravity", {static_cast<int>(gravity)});
}

void QZADSDK::OnNativeMessage(std::string_view message, std::string_view argument) {
  if (message == "onShowFailedCallback") {
    OnShowFailed();
  } else if (message == "onADCloseCallback") {
    OnClosed();
  } else if (message == "onADCompleteCallback" || message == "onADClickCallback") {
    // Completion and clicks are only logged; the success action waits for the close message.
    CW_DEBUG(Log(message));
  } else if (bannerListener) {
    TellBannerListener(message, argument);
  }
}

void QZADSDK::Present(std::string_view method, Action success, Action fail) {
  // Stored before the native call, so that an answer arriving during the call already finds them.
  successAction = std::move(success);
  failAction = std::move(fail);
  CallNative(method);
}

// Both run a copy, because the action may show the next ad.
void QZADSDK::OnShowFailed() const {
  CW_DEBUG(Log("onShowFailedCallback"));
  if (const Action fail = failAction) {
    fail();
  } else {
    CW_DEBUG(Log("onShowFailedCallback - failAction is null"));
  }
}

void QZADSDK::OnClosed() const {
  CW_DEBUG(Log("onADCloseCallback"));
  if (const Action success = successAction) success();
}

void QZADSDK::TellBannerListener(std::string_view message, std::string_view argument) const {
  if (message == "onBannerShowCallback") bannerListener->onBannerShow(argument);
  if (message == "onBannerCloseCallback") bannerListener->onBannerClose(argument);
  if (message == "onBannerErrorCallback") bannerListener->onBannerError(argument);
}

}  // namespace cw

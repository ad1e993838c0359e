/*
 * Defines the interface through which game code drives an ad plug-in, whatever its kind. A plug-in
 * must supply start-up, the reward check and the two full-screen shows; banner, request and
 * reporting calls default to doing nothing. Results come back through the success and fail
 * actions.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

enum class DruvansAdBannerGravity { TOP = 48, BOTTOM = 87 };

using AdEventValues = std::map<std::string, std::string>;

class IDruvansAdBannerListener {
 public:
  virtual void OnBannerLoaded(std::string_view result) = 0;
  virtual void OnBannerFailed(std::string_view result) = 0;
  virtual void OnBannerClosed(std::string_view result) = 0;
  virtual void OnBannerClicked(std::string_view result) = 0;

 protected:
  // Protected and not virtual, so a listener cannot be deleted through this interface; its owner
  // destroys it by its own type.
  ~IDruvansAdBannerListener() = default;
};

/// The base of the ad plug-ins. One that has nothing to preload or lay out leaves those calls be.
class DruvansAdTemplate : public Component {
 public:
  virtual void Init() = 0;

  // The base does not store the listener, so a plug-in that reports banner events has to override
  // this.
  virtual void SetBannerListener(IDruvansAdBannerListener* /*listener*/) {}
  virtual void SetBannerLayout(DruvansAdBannerGravity /*gravity*/, int /*width*/, int /*height*/) {}
  virtual void RequestBanner() {}
  virtual void RequestInterstitial() {}
  virtual void RequestReward() {}

  virtual bool IsVideoAdAvaliable() const = 0;
  virtual void ShowRewardAd(Action successCallback, Action failCallback) = 0;
  virtual void ShowInterstitial(Action successCallback, Action failCallback) = 0;
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void ReportCustomEvent(std::string_view /*eventId*/, const AdEventValues* /*valueMap*/) {}

  // These flags start true and change only through their setters. The base does not consult them
  // in ShowBanner or ShowInterstitial, so callers have to check them.
  bool CouldShowBanner() const { return couldShowBanner; }
  void SetBannerAvaliable(bool value) { couldShowBanner = value; }
  bool CouldShowInterstitial() const { return couldShowInterstitial; }
  void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }

 private:
  bool couldShowBanner = true;
  bool couldShowInterstitial = true;
};

}  // namespace cw

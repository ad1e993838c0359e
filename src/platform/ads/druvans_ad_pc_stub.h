#pragma once

#include "platform/ads/druvans_ad_template.h"

namespace cw {

/// The plug-in of a device without ads: everything counts as watched at once.
class DruvansAdPCStub : public DruvansAdTemplate {
 public:
  void Init() override;
  bool IsVideoAdAvaliable() const override { return true; }
  void ShowRewardAd(Action successCallback, Action failCallback) override;
  void ShowInterstitial(Action successCallback, Action failCallback) override;
};

}  // namespace cw

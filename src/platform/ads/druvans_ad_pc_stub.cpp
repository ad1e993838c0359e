/*
 * Stands in for real ads by reporting success during the call itself, so callers must be ready for
 * the callback before the show method returns.
 */
#include "platform/ads/druvans_ad_pc_stub.h"

#include "core/debug.h"

namespace cw {

void DruvansAdPCStub::Init() {
  CW_DEBUG(LogWarning("[DruvansAdPCStub::Init] Init DruvansAdPCStub"));
}

void DruvansAdPCStub::ShowRewardAd(Action successCallback, Action /*failCallback*/) {
  if (successCallback) successCallback();
}

void DruvansAdPCStub::ShowInterstitial(Action successCallback, Action /*failCallback*/) {
  if (successCallback) successCallback();
}

}  // namespace cw

/*
 * Maps the banner, interstitial and reward slots to ad plug-ins that live as components on this
 * object. Each getter passes its config field to Choose, which finds or adds the matching
 * component.
 */
#include "platform/ads/druvans_ad_mgr.h"

#include <utility>

#include "core/debug.h"
#include "platform/ads/druvans_ad_pc_stub.h"
#include "platform/ads/druvans_qzadsdk_android.h"

namespace cw {

void DruvansAdMgr::Init() {
  // The flag is set before the work starts, so a repeated call returns at once. Slots sharing a
  // component still initialise it once per slot.
  if (std::exchange(isInit, true)) return;
  Owner().SetName(kObjectName);
  GetBannerPlugin().Init();
  GetInstPlugin().Init();
  GetRewardPlugin().Init();
  CW_DEBUG(Log("ad test mode is off"));
  CW_DEBUG(Log("ad logging is off"));
}

DruvansAdTemplate& DruvansAdMgr::GetBannerPlugin() {
  return Choose(&ScriptableQZADConfig::AndroidBannerPlatform);
}

DruvansAdTemplate& DruvansAdMgr::GetInstPlugin() {
  return Choose(&ScriptableQZADConfig::AndroidInstPlatform);
}

DruvansAdTemplate& DruvansAdMgr::GetRewardPlugin() {
  return Choose(&ScriptableQZADConfig::AndroidVideoPlatform);
}

const ScriptableQZADConfig* DruvansAdMgr::GetConfig() {
  // A failed load is not remembered, so the next call tries again.
  if (!mScriptableQZADConfig) mScriptableQZADConfig = ScriptableQZADConfig::Load();
  return mScriptableQZADConfig ? &*mScriptableQZADConfig : nullptr;
}

DruvansAdTemplate& DruvansAdMgr::Choose(E_AndroidAdPlatform ScriptableQZADConfig::*slot) {
  const ScriptableQZADConfig* config = GetConfig();
  if (config == nullptr) {
    CW_DEBUG(LogWarning("Ad config ScriptableQZADConfig not found"));
  } else if (config->*slot == E_AndroidAdPlatform::QZADSDK) {
    return GetAdComponent<DruvansQZADSDKAndroid>(Owner());
  }
  // A missing config and any platform other than QZADSDK both end here, so callers always get a
  // plug-in.
  return GetAdComponent<DruvansAdPCStub>(Owner());
}

}  // namespace cw

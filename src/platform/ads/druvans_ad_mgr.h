#pragma once

#include <optional>

#include "core/singleton_mono.h"
#include "platform/ads/druvans_ad_template.h"
#include "platform/ads/scriptable_qzad_config.h"

namespace cw {

/// Chooses the plug-in of each ad slot. Slots that choose the same kind share one.
class DruvansAdMgr : public SingletonMono<DruvansAdMgr> {
 public:
  static constexpr char kObjectName[] = "DruvansAdMgr";

  void Init();

  DruvansAdTemplate& GetBannerPlugin();
  DruvansAdTemplate& GetInstPlugin();
  DruvansAdTemplate& GetRewardPlugin();

  /// Null while the resource is missing.
  const ScriptableQZADConfig* GetConfig();

  template <class T>
  static T& GetAdComponent(Object& object) {
    return object.GetOrAdd<T>();
  }
  static bool IsModernModels() { return false; }

 private:
  DruvansAdTemplate& Choose(E_AndroidAdPlatform ScriptableQZADConfig::*slot);

  std::optional<ScriptableQZADConfig> mScriptableQZADConfig;
  bool isInit = false;
};

}  // namespace cw

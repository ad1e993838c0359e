/*
 * Loads an API key and sends it to the native attribution call, once at the start and again on
 * focus events from QZAppState.
 */
#include "platform/analytics/druvans_tracker_tenjin.h"

#include "engine/host/host.h"
#include "platform/analytics/tracker_config.h"
#include "platform/boot/qz_app_state.h"
#include "platform/native/native_bridge.h"

namespace cw {

void DruvansTrackerTenjin::Init() {
  const auto file = Assets::Current().ReadText("iOSConfig/TenjinConf", ".json");
  // The host setting is used only when the file is missing; a malformed file gives an empty key.
  api_key = file ? QTenjinConfig::Load(*file).AnalyticsApiKey
                 : Host::Current().settings.GetString("api_key");
  QZAppState::Instance().BindEvent_OnGameIsFocused(WhileAlive(this, [this] { OnGameRefocused(); }),
                                                   "DruvansTrackerTenjin->OnGameRefocused");
  OnGameRefocused();
}

void DruvansTrackerTenjin::OnGameRefocused() const { CallNative("connectAttribution", {api_key}); }

}  // namespace cw

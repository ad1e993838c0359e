/*
 * Loads from JSON resources which library serves each ad slot, and the ids it needs. Load gives
 * nothing if the platform file cannot be read, but a failure of the separate id file still leaves
 * a usable config.
 */
#include "platform/ads/scriptable_qzad_config.h"

#include <utility>

#include "core/framework_utils.h"
#include "engine/data/assets.h"
#include "engine/data/text.h"

namespace cw {
namespace {

// A missing file and a malformed one both give nullopt, but only the malformed one is reported.
std::optional<Json> ReadResource(std::string_view path) {
  const auto text = Assets::Current().ReadText(path, ".json");
  if (!text) return std::nullopt;
  std::string error;
  auto json = FrameworkUtils::JsonDeserialize(*text, &error);
  if (!json) Assets::Current().ReportMalformed(path, error);
  return json;
}

E_AndroidAdPlatform PlatformOf(const Json& name) {
  // The match is exact, case included; any other text gives NONE.
  return name.AsString("QZADSDK") == "QZADSDK" ? E_AndroidAdPlatform::QZADSDK
                                               : E_AndroidAdPlatform::NONE;
}

}  // namespace

std::optional<ScriptableQZADConfig> ScriptableQZADConfig::Load() {
  const auto json = ReadResource("QZAdConfigData");
  if (!json) return std::nullopt;
  ScriptableQZADConfig config{PlatformOf((*json)["AndroidBannerPlatform"]),
                              PlatformOf((*json)["AndroidInstPlatform"]),
                              PlatformOf((*json)["AndroidVideoPlatform"])};
  config.LoadConfigureJson();
  return config;
}

void ScriptableQZADConfig::LoadConfigureJson() {
  // The new ids replace the whole set and are not merged into it.
  if (auto ids = ReadResource("AndroidConfig/QZADLocalData")) AdConfigureIDs = std::move(*ids);
}

std::optional<std::string> ScriptableQZADConfig::GetAdConfigureID(std::string_view key) const {
  for (const auto& [name, id] : AdConfigureIDs.Members()) {
    // If two names differ only in case, the first one wins.
    if (EqualsIgnoringCase(name, key)) return id.AsString();
  }
  return std::nullopt;
}

}  // namespace cw

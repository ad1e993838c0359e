#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace cw {

enum class E_AndroidAdPlatform { NONE, QZADSDK };

/// Which library serves each ad slot, and the ids it needs.
struct ScriptableQZADConfig {
  /// The key of an id is a tag and a suffix: "qzad.appid".
  static constexpr char TAG_QZAD[] = "qzad";
  static constexpr char BANNER_SUFFIX[] = ".banner";
  static constexpr char APPID_SUFFIX[] = ".appid";
  static constexpr char APPKEY_SUFFIX[] = ".appkey";
  static constexpr char INST_SUFFIX[] = ".inst";
  static constexpr char VIDEO_SUFFIX[] = ".video";
  static constexpr char VERSION_SUFFIX[] = ".version";
  static constexpr char CHANNEL_SUFFIX[] = ".channel";

  /// Reads the resource "QZAdConfigData", and the ids.
  static std::optional<ScriptableQZADConfig> Load();

  /// Reads the ids from "AndroidConfig/QZADLocalData". A malformed file leaves the old ones.
  void LoadConfigureJson();
  /// Keys are compared without regard to case.
  std::optional<std::string> GetAdConfigureID(std::string_view key) const;

  E_AndroidAdPlatform AndroidBannerPlatform = E_AndroidAdPlatform::QZADSDK;
  E_AndroidAdPlatform AndroidInstPlatform = E_AndroidAdPlatform::QZADSDK;
  E_AndroidAdPlatform AndroidVideoPlatform = E_AndroidAdPlatform::QZADSDK;
  Json AdConfigureIDs = Json::Object();
};

}  // namespace cw

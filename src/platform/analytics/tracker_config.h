#pragma once

#include <string>
#include <string_view>

// The package files of the tracker add-ons. A file that cannot be read gives empty members.

namespace cw {

struct QTDConfig {
  struct QConfigFile {
    std::string AnalyticsAppID;
    std::string AnalyticsChannelID;
  };

  static QConfigFile Load(std::string_view json);
  void ReadConfig(std::string_view json) { Config = Load(json); }

  QConfigFile Config;
};

struct QTenjinConfig {
  struct QConfigFile {
    std::string AnalyticsApiKey;
  };

  static QConfigFile Load(std::string_view json);
  void ReadConfig(std::string_view json) { Config = Load(json); }

  QConfigFile Config;
};

}  // namespace cw

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace cw {

/// The build's settings: `assets/settings.json`, and what the command line overrides.
/// The file fixes which settings exist and the type of each; asking for another logs an error.
class Settings {
 public:
  explicit Settings(Json defaults = Json::Object()) : values(std::move(defaults)) {}

  /// Applies "key=value". Returns what is wrong with it, if anything.
  std::optional<std::string> Override(std::string_view assignment);
  void Set(std::string_view key, Json value) { values.Set(key, std::move(value)); }

  bool GetBool(std::string_view key) const { return Get(key).AsBool(); }
  int GetInt(std::string_view key) const { return Get(key).AsInt(); }
  std::string GetString(std::string_view key) const { return Get(key).AsString(); }

 private:
  const Json& Get(std::string_view key) const;

  Json values;
};

}  // namespace cw

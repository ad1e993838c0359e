#include "state/storage/record_keys.h"

#include <fmt/core.h>

#include "core/game_type.h"
#include "engine/host/host.h"
#include "state/user_data.h"

namespace cw {

std::string RecordKey(int gameType) {
  if (gameType == kMainGameType) return std::string(UserData::StrUserData);
  return fmt::format("{}{}", UserData::StrUserData_Events, gameType);
}

std::string BoxTimeKey(int gameType) { return RecordKey(gameType) + "_boxTime"; }

std::string KeepDamagedText(int gameType, const std::string& text) {
  Preferences& preferences = Host::Current().preferences;
  for (int copy = 1;; ++copy) {
    std::string key = fmt::format("{}_damaged_{}", RecordKey(gameType), copy);
    if (!preferences.HasKey(key)) preferences.SetString(key, text);
    if (preferences.GetString(key) == text) return key;
  }
}

}  // namespace cw

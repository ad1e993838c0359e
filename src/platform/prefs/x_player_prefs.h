#pragma once

#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "platform/prefs/x_player_prefs_save_model.h"

/// The typed preferences of the device services. They load on first use, and are saved on request,
/// when the game goes to the background, and when it quits.
namespace cw::XPlayerPrefs {

inline constexpr char SaveFileName[] = "xplayerprefs.sav";

/// The loaded values.
XPlayerPrefsSaveModel& SaveModel();

inline void Init() { SaveModel(); }
inline void PreCheckSaveData() { Init(); }
void Save();

std::string GetSaveDirectory();
std::string GetSavePath();

inline int GetInt(std::string_view key, int defaultValue = 0) {
  return SaveModel().GetInt(key, defaultValue);
}
inline float GetFloat(std::string_view key, float defaultValue = 0) {
  return SaveModel().GetFloat(key, defaultValue);
}
inline std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
  return SaveModel().GetString(key, defaultValue);
}
inline Vec2 GetVector2(std::string_view key, Vec2 defaultValue = {}) {
  return SaveModel().GetVector2(key, defaultValue);
}
inline Vec3 GetVector3(std::string_view key, Vec3 defaultValue = {}) {
  return SaveModel().GetVector3(key, defaultValue);
}

inline void SetInt(std::string_view key, int value) { SaveModel().SetInt(key, value); }
inline void SetFloat(std::string_view key, float value) { SaveModel().SetFloat(key, value); }
inline void SetBool(std::string_view key, bool value) { SaveModel().SetBool(key, value); }
inline void SetString(std::string_view key, std::string_view value) {
  SaveModel().SetString(key, value);
}
inline void SetVector2(std::string_view key, Vec2 value) { SaveModel().SetVector2(key, value); }
inline void SetVector3(std::string_view key, Vec3 value) { SaveModel().SetVector3(key, value); }

/// True once the value is stored. Storing in memory cannot fail; the file is written by `Save`.
inline bool TrySetInt(std::string_view key, int value) { return SetInt(key, value), true; }
inline bool TrySetFloat(std::string_view key, float value) { return SetFloat(key, value), true; }
inline bool TrySetBool(std::string_view key, bool value) { return SetBool(key, value), true; }
inline bool TrySetString(std::string_view key, std::string_view value) {
  return SetString(key, value), true;
}
inline bool TrySetVector2(std::string_view key, Vec2 value) { return SetVector2(key, value), true; }
inline bool TrySetVector3(std::string_view key, Vec3 value) { return SetVector3(key, value), true; }

inline bool HasKey(std::string_view key) { return SaveModel().HasKey(key); }
inline void DeleteKey(std::string_view key) { SaveModel().RemoveKey(key); }
inline void DeleteAll() { SaveModel().DeleteAll(); }

}  // namespace cw::XPlayerPrefs

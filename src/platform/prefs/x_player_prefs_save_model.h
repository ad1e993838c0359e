#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/vec3.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/data/json.h"

namespace cw {

/// Typed values in a file of their own, with a Base64 copy in the preference store.
///
/// The file is "SAVE", "DATA", the payload's CRC-32 and length (little-endian), and the payload:
/// compact JSON with one map for each kind of value. Keys are compared without regard to case.
class XPlayerPrefsSaveModel {
 public:
  static constexpr char BK_SUFFIX[] = "_bkdata";

  XPlayerPrefsSaveModel() { DeleteAll(); }

  /// A damaged file gives way to the backup. A missing one means a new install, and does not.
  void LoadFromData(const std::string& path, const std::string& fileName);
  /// Writes only what differs from the last write. `onComplete` runs if anything was set since the
  /// last save and the file is now up to date.
  void Save(const std::string& path, const std::string& fileName, const Action& onComplete = {});
  /// The file was found damaged.
  bool IsLoaded() const { return isLoaded; }

  std::string GetString(std::string_view key, std::string_view defaultValue) const;
  float GetFloat(std::string_view key, float defaultValue) const;
  int GetInt(std::string_view key, int defaultValue) const;
  bool GetBool(std::string_view key, bool defaultValue) const;
  Vec2 GetVector2(std::string_view key, Vec2 defaultValue) const;
  Vec3 GetVector3(std::string_view key, Vec3 defaultValue) const;

  void SetString(std::string_view key, std::string_view value) { SetValue(kStrings, key, value); }
  void SetFloat(std::string_view key, float value) { SetValue(kFloats, key, value); }
  void SetInt(std::string_view key, int value) { SetValue(kInts, key, value); }
  void SetBool(std::string_view key, bool value) { SetValue(kBools, key, value); }
  void SetVector2(std::string_view key, Vec2 value);
  void SetVector3(std::string_view key, Vec3 value);

  bool HasKey(std::string_view key) const;
  void RemoveKey(std::string_view key);
  void DeleteAll();

 private:
  enum Pool { kStrings, kFloats, kInts, kBools, kVectors2, kVectors3, kPoolCount };

  /// The key as the pool spells it.
  std::string StoredKey(Pool pool, std::string_view key) const;
  const Json& Entry(Pool pool, std::string_view key) const;
  void SetEntry(Pool pool, std::string_view key, Json entry);
  void SetValue(Pool pool, std::string_view key, Json value);

  bool LoadImage(std::string_view image);
  void LoadFromBackup(const std::string& fileName);
  std::string Payload() const;

  /// Each maps a key to its entry, just as the file does.
  std::array<Json, kPoolCount> pools;
  std::optional<std::uint32_t> lastCrc;
  bool isLoaded = false;
  bool isChanged = false;
  bool inFSWrite = false;
};

}  // namespace cw

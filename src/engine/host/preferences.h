#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/signal.h"

namespace cw {

class PreferenceDatabase;

/// The key-value store that holds the saves and the options.
///
/// Changes are visible at once, and reach the disk together, or not at all, at the next `Commit`.
/// The host commits after every frame that changed something.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// A damaged file is set aside under another name, and the store starts empty.
  explicit Preferences(const std::string& file);
  ~Preferences();

  /// False for a file that is there but could be neither read nor set aside. Such a store never
  /// writes, so that an empty game cannot replace the saved one.
  bool IsUsable() const;

  /// A value of another type counts as absent.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  bool HasKey(std::string_view key) const { return values.contains(key); }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// On failure the file stays as it was, and the changes wait for the next commit.
  bool Commit();
  /// The same, for a caller that handles the failure itself: it is not announced.
  bool TryCommit();
  /// Commits only if something changed since the last attempt, so a full disk is not hammered.
  void CommitIfChanged();

  /// How many commits have written changes since the store was opened.
  int Commits() const { return commits; }

  /// A commit is about to begin: the last chance to add to it.
  Signal<> committing;
  /// A commit failed: to the game, a failed save.
  Signal<> commitFailed;

 private:
  template <class T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, Value value);

  std::unique_ptr<PreferenceDatabase> database;
  Values values;
  std::set<std::string> unsavedKeys;
  bool changedSinceAttempt = false;
  int commits = 0;
};

}  // namespace cw

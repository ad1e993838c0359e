/*
 * Serves reads and changes from a map in memory, and gives the database only the keys that
 * changed. Setting or deleting notes the key in `unsavedKeys`; a commit writes the noted keys with
 * their current values, and forgets them only once the write succeeds.
 */
#include "engine/host/preferences.h"

#include <utility>

#include "engine/host/preference_database.h"

namespace cw {

Preferences::Preferences(const std::string& file) {
  database = PreferenceDatabase::Open(file, values);
}

Preferences::~Preferences() = default;

bool Preferences::IsUsable() const { return database != nullptr; }

template <class T>
const T* Preferences::Find(std::string_view key) const {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  const auto* value = Find<int>(key);
  return value != nullptr ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  const auto* value = Find<float>(key);
  return value != nullptr ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto* value = Find<std::string>(key);
  return value != nullptr ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) return;
  // Noted before the erase, because `DeleteAll` passes a view of the very key that is erased.
  unsavedKeys.emplace(key);
  values.erase(found);
  changedSinceAttempt = true;
}

void Preferences::DeleteAll() {
  while (!values.empty()) DeleteKey(values.begin()->first);
}

bool Preferences::Commit() {
  if (TryCommit()) return true;
  commitFailed.Emit();
  return false;
}

bool Preferences::TryCommit() {
  // Comes first, so that what listeners set here is part of this commit.
  committing.Emit();
  // Cleared even if the write then fails, so `CommitIfChanged` stays quiet until the next set or
  // deletion.
  changedSinceAttempt = false;
  if (unsavedKeys.empty()) return true;
  if (!IsUsable() || !database->Write(unsavedKeys, values)) return false;
  unsavedKeys.clear();
  ++commits;
  return true;
}

void Preferences::CommitIfChanged() {
  if (changedSinceAttempt) Commit();
}

void Preferences::Set(std::string_view key, Value value) {
  const auto found = values.find(key);
  // The type counts too: an int 1 over a float 1 is a change.
  if (found == values.end() || found->second != value) {
    values.insert_or_assign(std::string(key), std::move(value));
    unsavedKeys.emplace(key);
  }
  // Saving the same value again is another attempt, if the last one failed.
  changedSinceAttempt = !unsavedKeys.empty();
}

}  // namespace cw

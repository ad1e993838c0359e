#pragma once

#include <string>

namespace cw {

/// The preference key of a game's record.
std::string RecordKey(int gameType);

/// The key of the moment up to which an event's point box is filled. It is there only while that
/// differs from the record's `RewardCheckTime`.
std::string BoxTimeKey(int gameType);

/// Keeps a damaged text beside the record, for support to recover from, and returns its key.
/// Nothing kept earlier is replaced.
std::string KeepDamagedText(int gameType, const std::string& text);

}  // namespace cw

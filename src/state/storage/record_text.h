#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/saved_record.h"

namespace cw {

/// The stored form of a record: compact JSON.
std::string WriteRecordText(const SavedRecord& record);

/// Reads whatever can be read. A member of the wrong form or out of range keeps its default, and is
/// named in `faults`. Gives nothing, and the reason in `faults`, for a text that is no JSON object.
///
/// The record belongs to `gameType` whatever the text says, so it can never be stored over another.
std::optional<SavedRecord> ReadRecordText(std::string_view text, int gameType,
                                          std::vector<std::string>& faults);

}  // namespace cw

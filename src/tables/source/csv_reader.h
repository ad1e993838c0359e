#pragma once

#include <optional>
#include <string_view>

#include "tables/source/table_row.h"

namespace cw {

/// Turns a table resource, plain JSON or enciphered, into rows.
class CSVReader {
 public:
  /// The rows of "Metas/" + `file`; nothing, with the reason logged, if the resource is unusable.
  static std::optional<TableRows> Read(std::string_view file);

  /// The rows of a JSON array of objects whose values are texts or null; nothing for other text.
  static std::optional<TableRows> Parse(std::string_view json);

  /// The rows that the remote configuration holds under `key`, if it holds sound ones.
  static std::optional<TableRows> ReadRemote(std::string_view key);
};

}  // namespace cw

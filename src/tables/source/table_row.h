#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace cw {

/// One row as stored: its cells by column name.
using TableRow = std::map<std::string, std::string, std::less<>>;
using TableRows = std::vector<TableRow>;

}  // namespace cw

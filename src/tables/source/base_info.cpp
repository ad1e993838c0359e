/*
 * Drives one parse through the hooks of the derived table. EndParsing runs even after a failure,
 * and can already ask IsParsingSucceed for the result.
 */
#include "tables/source/base_info.h"

#include "tables/source/row_reader.h"

namespace cw {

bool BaseInfo::Parsing(const TableRows& rows) {
  isParsingSucceed = true;
  BeginParsing(rows);
  for (int position = 0; position < std::ssize(rows); ++position) {
    RowReader row(rows[position], position);
    ParseRow(row);
    if (row.HasFailed()) isParsingSucceed = false;
    if (row.EndsTable()) break;
  }
  EndParsing();
  return isParsingSucceed;
}

}  // namespace cw

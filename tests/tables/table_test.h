#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/per_run.h"
#include "support/test_host.h"
#include "tables/source/table_row.h"

namespace cw {

/// `row` with some cells replaced.
inline TableRow With(const TableRow& row, TableRow changes) {
  changes.insert(row.begin(), row.end());
  return changes;
}

class TableTest : public testing::Test {
 protected:
  using Lines = std::vector<std::string>;

  /// Parses into the run's own table, which is the one that `Metadata` hands out.
  template <class Table>
  const Table& Parse(const TableRows& rows) {
    PerRun<Table>().Parsing(rows);
    return PerRun<Table>();
  }

  /// The errors logged since the last call.
  Lines Errors() { return std::exchange(log.errors, {}); }

  TestHost host;
  LogCapture log;
};

}  // namespace cw

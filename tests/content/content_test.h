#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/text.h"
#include "support/test_host.h"
#include "tables/source/csv_reader.h"

namespace cw {

inline constexpr std::array kEventIds = {6, 5, 11, 8, 7, 2};
inline constexpr std::array kGameTypes = {0, 6, 5, 11, 8, 7, 2};
inline constexpr std::array kPassTables = {"Event_PointPass", "Event_PointPass_CN"};

/// A row as it is shipped. An absent column or a cell that is no number fails the test.
struct ShippedRow {
  const std::string& operator[](const std::string& column) const { return cells.at(column); }
  int Int(const std::string& column) const { return ParseNumber<int>(cells.at(column)).value(); }

  std::vector<std::string> List(const std::string& column) const {
    const auto pieces = Split(cells.at(column), ';');
    return {pieces.begin(), pieces.end()};
  }

  /// Of "1;2" the numbers, and of "(1:a);(2:b)" the numbers at `position` within each entry.
  std::vector<int> Ints(const std::string& column, int position = 0) const {
    std::vector<int> numbers;
    for (const std::string& entry : List(column)) {
      const std::string bare = ReplaceAll(ReplaceAll(entry, "(", ""), ")", "");
      numbers.push_back(ParseNumber<int>(Split(bare, ':').at(position)).value());
    }
    return numbers;
  }

  TableRow cells;
};

using ShippedRows = std::vector<ShippedRow>;

/// Reads the shipped tables cell by cell, so that a rule can be stated by table and column.
class ContentTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_EQ(log.errors, std::vector<std::string>()); }

  const ShippedRows& Rows(const std::string& table) {
    const auto [entry, isNew] = tables.try_emplace(table);
    if (isNew) {
      const TableRows rows = CSVReader::Read(table).value();
      for (const TableRow& cells : rows) entry->second.push_back({cells});
    }
    return entry->second;
  }

  ShippedRows Where(const std::string& table, const std::string& column, int value) {
    ShippedRows found = Rows(table);
    std::erase_if(found, [&](const ShippedRow& row) { return row.Int(column) != value; });
    return found;
  }

  ShippedRow Row(const std::string& table, int idx) { return Where(table, "idx", idx).at(0); }

  ShippedRow ProductOf(const ShippedRow& stage) {
    return Where("Product", "event_type", stage.Int("event_type")).at(stage.Int("idx") - 20101);
  }

  std::set<int> Ids(const std::string& table, const std::string& column = "idx") {
    const std::vector<int> ids = Column(Rows(table), column);
    return {ids.begin(), ids.end()};
  }

  /// The distinct entries of some columns, without the marks for "none".
  std::set<std::string> Names(const std::string& table, const std::vector<std::string>& columns) {
    std::set<std::string> names;
    for (const ShippedRow& row : Rows(table)) {
      for (const std::string& column : columns) {
        for (const std::string& name : row.List(column)) names.insert(name);
      }
    }
    names.erase("");
    names.erase("-1");
    return names;
  }

  static std::vector<int> Column(const ShippedRows& rows, const std::string& column) {
    std::vector<int> numbers;
    for (const ShippedRow& row : rows) {
      for (int number : row.Ints(column)) numbers.push_back(number);
    }
    return numbers;
  }

  static std::vector<int> CountFrom(int first, std::size_t count) {
    std::vector<int> numbers(count);
    for (int& number : numbers) number = first++;
    return numbers;
  }

  static bool Rises(const std::vector<int>& numbers) {
    return std::ranges::adjacent_find(numbers, std::greater_equal()) == numbers.end();
  }

  /// The name itself, or where it holds "{0}" one name for each event.
  static std::set<std::string> PerEvent(std::string_view name) {
    std::set<std::string> names;
    for (int event : kEventIds) names.insert(ReplaceAll(name, "{0}", std::to_string(event)));
    return names;
  }

  static std::string Label(const ShippedRow& stage) {
    return "stage " + stage["idx"] + " of game " + stage["event_type"];
  }

  LogCapture log;
  TestHost host;

 private:
  std::map<std::string, ShippedRows> tables;
};

}  // namespace cw

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/big_int.h"
#include "tables/source/table_row.h"

namespace cw {

/// Reads a decimal number; "inf" and "nan" are none.
std::optional<float> ParseFiniteFloat(std::string_view text);

/// A column, and what to make of a cell in it that is empty or does not parse.
struct Column {
  enum class OnBadCell { Fail, LogOnly, Ignore };

  /// In `message`, {0} stands for the row's key and {1} for the cell. Without one, the message
  /// is "<name> dont exist, key: {0}".
  Column(const char* name, std::string_view message = {}, OnBadCell onBadCell = OnBadCell::Fail)
      : name(name), message(message), onBadCell(onBadCell) {}

  /// A bad cell is logged, but does not fail the table.
  static Column Lenient(const char* name, std::string_view message = {}) {
    return {name, message, OnBadCell::LogOnly};
  }
  static Column Optional(const char* name) { return {name, {}, OnBadCell::Ignore}; }

  std::string_view name;
  std::string_view message;
  OnBadCell onBadCell;
};

/// Reads the cells of one row by the conventions that all tables share.
///
/// A bad cell is reported as its `Column` says and reads as zero or empty. A column that the row
/// lacks altogether always fails the table.
class RowReader {
 public:
  static constexpr std::string_view kBadKey = "idx is null or empty";

  /// One piece of a list like "(1:2);(3:4)".
  struct Entry {
    std::string_view text;
    std::vector<std::string_view> parts;
  };

  /// Messages name the row by `position` until it has a key.
  RowReader(const TableRow& cells, int position);

  int Position() const { return position; }

  /// Reads the column that names the row in later messages; nothing if it does not parse.
  std::optional<int> Key(std::string_view column, std::string_view message = kBadKey);
  void SetKey(std::string name) { key = std::move(name); }

  int Int(const Column& column) { return TryInt(column).value_or(0); }
  float Float(const Column& column);
  BigInt Big(const Column& column);
  std::string Text(const Column& column);
  std::string OptionalText(const char* column) { return std::string(Cell(column)); }

  std::optional<int> TryInt(const Column& column);
  /// Reads a cell through `parse`, which answers an optional.
  template <class Parse>
  auto Try(const Column& column, Parse parse) {
    auto value = parse(Cell(column.name));
    if (!value) Reject(column);
    return value;
  }

  /// The pieces between semicolons. The column's message is the one for an empty cell, and is
  /// "str_<name> dont exist, key: {0}" unless given.
  std::vector<std::string> TextList(const Column& column);
  /// In `badPiece`, {0} stands for the cell and {1} for the piece.
  std::vector<int> IntList(const Column& column, std::string_view badPiece = {});
  std::vector<Entry> Entries(const Column& column);
  /// The entries that are two integers. `label` begins the message about any other, and
  /// `badLength` goes on with it for an entry that has not two parts.
  std::vector<std::pair<int, int>> IntPairs(const Column& column, std::string_view label,
                                            std::string_view badLength);

  /// The cell as written.
  std::string_view Cell(std::string_view column);
  /// Reads all further cells from `replacement`, which must outlive those reads, unless it lacks
  /// a column of this row other than "idx".
  void OverrideWith(const TableRow& replacement);

  /// Logs `message` and fails the table.
  void Fail(std::string_view message);
  void LogDuplicate() const;
  /// Reports only the first bad cell of this row.
  void StopAtFirstFailure() { stopsAtFirstFailure = true; }
  /// Keeps this row out of a `KeyedTable`.
  void Drop() { isDropped = true; }
  /// Leaves the rows after this one unread.
  void EndTable() { endsTable = true; }

  bool HasFailed() const { return hasFailed; }
  bool IsDropped() const { return isDropped; }
  bool EndsTable() const { return endsTable; }

 private:
  void Reject(const Column& column, std::string_view prefix = {});
  std::vector<std::string_view> Pieces(const Column& column);

  const TableRow* cells;
  int position;
  std::string key;
  bool hasFailed = false;
  bool stopsAtFirstFailure = false;
  bool isDropped = false;
  bool endsTable = false;
};

}  // namespace cw

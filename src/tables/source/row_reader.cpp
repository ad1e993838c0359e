/*
 * Turns the text cells of one table row into numbers, strings and lists, and remembers whether
 * anything in the row went wrong. The typed readers fetch text through `Cell`, parse it and hand a
 * bad value to `Reject`, which logs it and sets `hasFailed` as the column asks. List readers first
 * split the cell at semicolons in `Pieces`. `Key` belongs before the other reads, because later
 * messages name the row by the key it stores.
 */
#include "tables/source/row_reader.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/data/format.h"
#include "engine/data/text.h"

namespace cw {
namespace {

// Strips the brackets at both ends and leaves inner ones: "(1:2)" gives "1:2". Empty text or text
// of brackets alone must return early, since `substr` throws when it starts at npos.
std::string_view WithoutBrackets(std::string_view text) {
  const auto first = text.find_first_not_of("()");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of("()") - first + 1);
}

}  // namespace

std::optional<float> ParseFiniteFloat(std::string_view text) {
  const auto number = ParseNumber<float>(text);
  return number && std::isfinite(*number) ? number : std::nullopt;
}

RowReader::RowReader(const TableRow& cells, int position)
    : cells(&cells), position(position), key(std::to_string(position)) {}

std::optional<int> RowReader::Key(std::string_view column, std::string_view message) {
  const auto value = ParseNumber<int>(Cell(column));
  if (value) {
    key = std::to_string(*value);
  } else {
    // `key` is still the old one here, so the message names the row by its position unless a key
    // was set before.
    Fail(Format(message, key));
  }
  return value;
}

std::optional<int> RowReader::TryInt(const Column& column) { return Try(column, ParseNumber<int>); }

float RowReader::Float(const Column& column) { return Try(column, ParseFiniteFloat).value_or(0); }

BigInt RowReader::Big(const Column& column) { return Try(column, BigInt::Parse).value_or(0); }

std::string RowReader::Text(const Column& column) {
  const std::string_view text = Cell(column.name);
  if (text.empty()) Reject(column);
  return std::string(text);
}

std::vector<std::string> RowReader::TextList(const Column& column) {
  const auto pieces = Pieces(column);
  return {pieces.begin(), pieces.end()};
}

std::vector<int> RowReader::IntList(const Column& column, std::string_view badPiece) {
  std::vector<int> numbers;
  for (const std::string_view piece : Pieces(column)) {
    if (const auto number = ParseNumber<int>(piece)) {
      // A bad piece is left out but the rest is still read: "1;x;3" gives {1, 3} and a failed row.
      numbers.push_back(*number);
    } else if (badPiece.empty()) {
      Fail(fmt::format("{} dont exist, fullStr: {}, checkStr: {}", column.name, Cell(column.name),
                       piece));
    } else {
      Fail(Format(badPiece, Cell(column.name), piece));
    }
  }
  return numbers;
}

std::vector<RowReader::Entry> RowReader::Entries(const Column& column) {
  std::vector<Entry> entries;
  for (const std::string_view piece : Pieces(column)) {
    // `text` keeps the brackets for use in messages; only `parts` is cut from the bare text.
    entries.push_back({piece, Split(WithoutBrackets(piece), ':')});
  }
  return entries;
}

std::vector<std::pair<int, int>> RowReader::IntPairs(const Column& column, std::string_view label,
                                                     std::string_view badLength) {
  std::vector<std::pair<int, int>> pairs;
  for (const auto& [text, parts] : Entries(column)) {
    const auto first = ParseNumber<int>(parts.front());
    const auto second = ParseNumber<int>(parts.back());
    // The length is tested first because "1:2:3" would otherwise pass as the pair 1 and 3.
    if (parts.size() != 2) {
      Fail(fmt::format("{}'s key value {}, str: {}", label, badLength, text));
    } else if (!first || !second) {
      Fail(fmt::format("{}'s key value type isnt int, str: {}", label, text));
    } else {
      pairs.emplace_back(*first, *second);
    }
  }
  return pairs;
}

std::string_view RowReader::Cell(std::string_view column) {
  const auto found = cells->find(column);
  if (found != cells->end()) return found->second;
  Fail(fmt::format("row {} has no column {}", position, column));
  return {};
}

void RowReader::OverrideWith(const TableRow& replacement) {
  for (const auto& [column, cell] : *cells) {
    // One absent column leaves the current cells in use as a whole, so later reads never mix the
    // two rows.
    if (column != "idx" && !replacement.contains(column)) return;
  }
  cells = &replacement;
}

void RowReader::Fail(std::string_view message) {
  Log(LogLevel::Error, message);
  hasFailed = true;
}

void RowReader::LogDuplicate() const { LogError("already exist data, key: {}", key); }

void RowReader::Reject(const Column& column, std::string_view prefix) {
  // Only this path falls silent. `Fail` does not look at the flag, so missing columns and bad list
  // pieces are still logged. A `LogOnly` cell does not set `hasFailed` and so silences nothing.
  if (hasFailed && stopsAtFirstFailure) return;
  // A missing column was reported when its cell was asked for.
  if (column.onBadCell == Column::OnBadCell::Ignore || !cells->contains(column.name)) return;
  if (column.message.empty()) {
    LogError("{}{} dont exist, key: {}", prefix, column.name, key);
  } else {
    Log(LogLevel::Error, Format(column.message, key, Cell(column.name)));
  }
  if (column.onBadCell == Column::OnBadCell::Fail) hasFailed = true;
}

std::vector<std::string_view> RowReader::Pieces(const Column& column) {
  const std::string_view text = Cell(column.name);
  if (!text.empty()) return Split(text, ';');
  Reject(column, "str_");
  return {};
}

}  // namespace cw

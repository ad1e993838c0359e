/*
 * Turns JSON from a resource or the remote configuration into rows. A resource that does not look
 * like JSON is deciphered first, and both routes end in Parse, which is all or nothing: one bad
 * row rejects the whole table.
 */
#include "tables/source/csv_reader.h"

#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/host/host.h"
#include "platform/analytics/firebase_helper.h"
#include "tables/source/blowfish.h"

namespace cw {
namespace {

std::nullopt_t Unusable(std::string_view file, std::string_view reason) {
  LogError("table {} is unusable: {}", file, reason);
  return std::nullopt;
}

/// Unlike those of other assets, the names of tables are case-sensitive.
std::optional<std::string> ReadResource(std::string_view file) {
  const std::string path = fmt::format("Metas/{}", file);
  const auto found = Assets::Current().Resolve(path, ".json");
  // The match is turned back into a path and compared, so a file found under a different spelling
  // counts as missing.
  if (!found || Assets::ResourcePath(*found) != path) return std::nullopt;
  return Assets::Current().Read(*found);
}

std::optional<std::string> Decipher(std::string_view file, std::string_view text) {
  std::string key = Host::Current().settings.GetString("table_key");
  if (key.empty()) return Unusable(file, "it is not plain JSON, and table_key is not set");
  std::string error;
  auto plain = Blowfish(std::move(key)).Decipher(text, &error);
  if (!plain) return Unusable(file, error);
  return plain;
}

std::optional<TableRow> ToRow(const Json& object) {
  if (!object.IsObject()) return std::nullopt;
  TableRow row;
  for (const auto& [column, value] : object.Members()) {
    // A number, boolean or nested value rejects the row; numeric columns must be written as texts
    // too.
    if (!value.IsString() && !value.IsNull()) return std::nullopt;
    row.emplace(column, value.AsString());
  }
  return row;
}

}  // namespace

std::optional<TableRows> CSVReader::Read(std::string_view file) {
  auto text = ReadResource(file);
  if (!text) return Unusable(file, "it is missing");
  if (text->empty()) return Unusable(file, "it is empty");
  // The very first character decides, so plain JSON must not begin with a blank. Text starting
  // with '{' skips deciphering but is then refused by Parse, which wants an array.
  if (!text->starts_with('[') && !text->starts_with('{')) text = Decipher(file, *text);
  // Decipher has already logged the reason, so this returns without a second message.
  if (!text) return std::nullopt;
  auto rows = Parse(*text);
  if (!rows) return Unusable(file, "it is not a JSON array of objects whose values are texts");
  return rows;
}

std::optional<TableRows> CSVReader::Parse(std::string_view json) {
  const auto array = Json::Parse(json);
  if (!array || !array->IsArray()) return std::nullopt;
  TableRows rows;
  rows.reserve(array->Size());
  for (const Json& item : array->Items()) {
    auto row = ToRow(item);
    if (!row) return std::nullopt;
    rows.push_back(std::move(*row));
  }
  return rows;
}

std::optional<TableRows> CSVReader::ReadRemote(std::string_view key) {
  // A key that is not configured remotely is an ordinary case and is not logged.
  if (!FirebaseHelper::IsRemoteConfig(key)) return std::nullopt;
  auto rows = Parse(FirebaseHelper::getRemoteValueStr(key));
  // An empty array is refused like malformed text, so a remote value cannot blank a table:
  // AdDoubleInfo then parses its own rows.
  if (rows && !rows->empty()) return rows;
  LogWarning("remote table {} is malformed and ignored", key);
  return std::nullopt;
}

}  // namespace cw

#include "engine/host/preference_database.h"

#include <sqlite3.h>

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/base/log.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)";

class Statement {
 public:
  Statement(sqlite3* connection, const char* sql)
      : result(sqlite3_prepare_v2(connection, sql, -1, &handle, nullptr)) {}
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(handle); }

  void Bind(int index, int value) { sqlite3_bind_int(handle, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(handle, index, value); }
  void Bind(int index, const std::string& value) {
    const int bound =
        sqlite3_bind_text64(handle, index, value.data(), value.size(), nullptr, SQLITE_UTF8);
    if (result == SQLITE_OK) result = bound;
  }

  /// True while there is a row to read.
  bool Step() {
    if (result == SQLITE_OK || result == SQLITE_ROW) result = sqlite3_step(handle);
    return result == SQLITE_ROW;
  }
  int Result() const { return result == SQLITE_DONE ? SQLITE_OK : result; }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(handle, column))};
  }
  Preferences::Value Value(int column) const {
    switch (sqlite3_column_type(handle, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(handle, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(handle, column));
      default:
        return Text(column);
    }
  }

 private:
  sqlite3_stmt* handle = nullptr;
  int result;
};

/// As opposed to a sound file that cannot be reached just now. A plain error is a wrong schema.
bool MeansDamage(int result) {
  return result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
}

bool IsBlank(const std::string& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  return error ? error == std::errc::no_such_file_or_directory : size == 0;
}

}  // namespace

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::string& file,
                                                             Preferences::Values& values) {
  auto database = std::make_unique<PreferenceDatabase>(file);
  if (IsBlank(file)) return database;
  const int result = database->Read(values);
  if (result == SQLITE_OK) return database;

  values.clear();
  if (MeansDamage(result) && database->SetAside()) return database;
  LogError("cannot read {}: {}", file, sqlite3_errstr(result));
  return nullptr;
}

bool PreferenceDatabase::Write(const std::set<std::string>& keys,
                               const Preferences::Values& values) {
  int result = Connect();
  if (result == SQLITE_OK) result = Execute("BEGIN IMMEDIATE");
  if (result == SQLITE_OK) result = Execute(kCreateTable);
  for (const std::string& key : keys) {
    if (result == SQLITE_OK) result = WriteRow(key, values);
  }
  if (result == SQLITE_OK) result = Execute("COMMIT");
  if (result == SQLITE_OK) return true;

  LogError("cannot save to {}: {}", file, sqlite3_errstr(result));
  // Closing rolls back, and lets the next attempt see a folder that has become writable.
  connection.reset();
  return false;
}

void PreferenceDatabase::Closer::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

int PreferenceDatabase::Connect() {
  if (connection) return SQLITE_OK;
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  connection.reset(opened);
  return result;
}

int PreferenceDatabase::Execute(const char* sql) {
  return sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
}

int PreferenceDatabase::CheckIntegrity() {
  Statement check(connection.get(), "PRAGMA integrity_check");
  if (!check.Step()) return check.Result();
  return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int PreferenceDatabase::Read(Preferences::Values& values) {
  int result = Connect();
  if (result == SQLITE_OK) result = CheckIntegrity();
  if (result != SQLITE_OK) return result;
  // Rolling back a first commit that was cut short leaves nothing.
  if (IsBlank(file)) return SQLITE_OK;

  Statement rows(connection.get(), "SELECT key, value FROM prefs");
  while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
  return rows.Result();
}

int PreferenceDatabase::WriteRow(const std::string& key, const Preferences::Values& values) {
  const auto found = values.find(key);
  const bool present = found != values.end();
  Statement row(connection.get(), present ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                          : "DELETE FROM prefs WHERE key = ?");
  row.Bind(1, key);
  if (present) std::visit([&row](const auto& value) { row.Bind(2, value); }, found->second);
  row.Step();
  return row.Result();
}

bool PreferenceDatabase::SetAside() {
  connection.reset();
  std::error_code error;
  std::string aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", file, ++number);
  } while (fs::exists(aside, error));

  fs::rename(file, aside, error);
  if (error) return false;
  // Most often there is no journal; one that is left belongs with its file.
  fs::rename(file + "-journal", aside + "-journal", error);
  LogError("{} is damaged; it is kept as {}", file, aside);
  return true;
}

}  // namespace cw

#include "engine/host/preference_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/log.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr char kCreateTable[] =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)";
/// The files that belong with the store's own: its log, the log's index, and the rollback journal
/// that a store has until it is changed to the log.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
/// How long a commit waits for a lock that the log keeper may hold for a moment, as when it first
/// reads the log. A commit never waits for a checkpoint itself.
constexpr int kLockPatienceMs = 2000;
/// Pages of the log, 4 MB, past which it is copied into the file. Each copy makes the next commit
/// wait for the disk once, to hold the log's new start; a save adds a few pages.
constexpr int kLongLog = 1000;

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
  int Int(int column) const { return sqlite3_column_int(handle, column); }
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

/// SQLite's hook after each commit to the log.
int NoteLogLength(void* pages, sqlite3* /*connection*/, const char* /*schema*/, int inLog) {
  *static_cast<int*>(pages) = inLog;
  return SQLITE_OK;
}

int Execute(sqlite3* connection, const char* sql) {
  return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

int CheckIntegrity(sqlite3* connection) {
  Statement check(connection, "PRAGMA integrity_check");
  if (!check.Step()) return check.Result();
  return check.Text(0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

int ReadRows(sqlite3* connection, const std::string& file, Preferences::Values& values) {
  int result = CheckIntegrity(connection);
  if (result != SQLITE_OK) return result;
  // A first commit that was cut short leaves nothing, or a store with nothing in it; bytes too
  // few to make a page are no store at all.
  Statement pages(connection, "PRAGMA page_count");
  if (!pages.Step()) return pages.Result();
  if (pages.Int(0) == 0) return IsBlank(file) ? SQLITE_OK : SQLITE_NOTADB;
  Statement schema(connection, "SELECT count(*) FROM sqlite_master");
  if (!schema.Step()) return schema.Result();
  if (schema.Int(0) == 0) return SQLITE_OK;

  Statement rows(connection, "SELECT key, value FROM prefs");
  while (rows.Step()) values.emplace(rows.Text(0), rows.Value(1));
  return rows.Result();
}

}  // namespace

/// Waits for the disk in the frame's stead. After each commit it waits for the disk to hold the
/// log; and once the log is long, it checkpoints: copies the log into the file and waits for the
/// disk again, after which the next commit writes the log from its start. It never holds the lock
/// that a commit needs, so a commit made meanwhile goes to the log at once, and the next request
/// takes it. Its failures are left alone: what it would have copied stays in the log, which the
/// next start reads.
class PreferenceDatabase::LogKeeper {
 public:
  explicit LogKeeper(const std::string& file) : worker([this, file] { Run(file); }) {}
  LogKeeper(const LogKeeper&) = delete;
  LogKeeper& operator=(const LogKeeper&) = delete;
  ~LogKeeper() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_one();
    worker.join();
  }

  void Request(bool copy) {
    {
      const std::lock_guard lock(mutex);
      requested = true;
      copyDue = copyDue || copy;
    }
    wake.notify_one();
  }

 private:
  void Run(const std::string& file) {
    Connection own;
    int connected = SQLITE_ERROR;
    int log = -1;
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return requested || stopping; });
      // What is left, the connection that closes last copies.
      if (stopping) break;
      requested = false;
      const bool copy = std::exchange(copyDue, false);
      lock.unlock();
      // The log stays where it is until the store closes, so one descriptor serves.
      if (log < 0) log = open((file + "-wal").c_str(), O_RDONLY | O_CLOEXEC);
      if (log >= 0) fdatasync(log);
      if (copy) {
        if (connected != SQLITE_OK) {
          own = PreferenceDatabase::Connect(file, connected);
          // A connection finds the log on its first read, and until then has nothing to copy.
          if (connected == SQLITE_OK) connected = Execute(own.get(), "PRAGMA journal_mode=WAL");
        }
        if (connected == SQLITE_OK) {
          sqlite3_wal_checkpoint_v2(own.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                    nullptr);
        }
      }
      lock.lock();
    }
    if (log >= 0) close(log);
  }

  std::mutex mutex;
  std::condition_variable wake;
  bool requested = false;
  bool copyDue = false;
  bool stopping = false;
  /// Last, so that it starts once the rest stands.
  std::thread worker;
};

std::unique_ptr<PreferenceDatabase> PreferenceDatabase::Open(const std::string& file,
                                                             Preferences::Values& values) {
  auto database = std::make_unique<PreferenceDatabase>(file);
  if (IsBlank(file)) return database;
  int result = database->Read(values);
  if (result != SQLITE_OK && !MeansDamage(result)) {
    // Such as a full disk, which leaves no room for the log's index beside the file.
    values.clear();
    database->DisconnectAsItIs();
    result = database->ReadAlone(values);
  }
  if (result == SQLITE_OK) {
    // Done here rather than in a frame, since the first change of a store to the log waits for
    // the disk. One that cannot be changed now is changed at its first commit.
    if (database->connection) database->UseLog();
    return database;
  }

  values.clear();
  if (MeansDamage(result) && database->SetAside()) return database;
  LogError("cannot read {}: {}", file, sqlite3_errstr(result));
  return nullptr;
}

PreferenceDatabase::PreferenceDatabase(std::string file) : file(std::move(file)) {}

PreferenceDatabase::~PreferenceDatabase() = default;

bool PreferenceDatabase::Write(const std::set<std::string>& keys,
                               const Preferences::Values& values) {
  int result = Connect();
  if (result == SQLITE_OK) result = UseLog();
  if (result == SQLITE_OK) result = Execute(connection.get(), "BEGIN IMMEDIATE");
  if (result == SQLITE_OK) result = Execute(connection.get(), kCreateTable);
  for (const std::string& key : keys) {
    if (result == SQLITE_OK) result = WriteRow(key, values);
  }
  if (result == SQLITE_OK) result = Execute(connection.get(), "COMMIT");
  if (result == SQLITE_OK) {
    if (logged) {
      if (!keeper) keeper = std::make_unique<LogKeeper>(file);
      keeper->Request(pagesInLog >= kLongLog);
    }
    return true;
  }

  LogError("cannot save to {}: {}", file, sqlite3_errstr(result));
  // Closing rolls back, and lets the next attempt see a folder that has become writable.
  Disconnect();
  return false;
}

void PreferenceDatabase::Closer::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

PreferenceDatabase::Connection PreferenceDatabase::Connect(const std::string& file, int& result) {
  sqlite3* opened = nullptr;
  result =
      sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Connection connection(opened);
  if (result == SQLITE_OK) result = sqlite3_busy_timeout(opened, kLockPatienceMs);
  return connection;
}

int PreferenceDatabase::Connect() {
  if (connection) return SQLITE_OK;
  int result = SQLITE_OK;
  connection = Connect(file, result);
  return result;
}

int PreferenceDatabase::UseLog() {
  if (journalChosen) return SQLITE_OK;
  Statement mode(connection.get(), "PRAGMA journal_mode=WAL");
  if (!mode.Step()) return mode.Result();
  // A file system that cannot keep a log keeps the rollback journal, which waits for the disk.
  journalChosen = true;
  if (mode.Text(0) != "wal") return SQLITE_OK;
  // Each commit is atomic, and survives the process; the log keeper waits for the disk. The hook
  // takes the place of the checkpoints that SQLite would make in the frame.
  const int result = Execute(connection.get(), "PRAGMA synchronous=NORMAL");
  if (result == SQLITE_OK) sqlite3_wal_hook(connection.get(), NoteLogLength, &pagesInLog);
  logged = result == SQLITE_OK;
  return result;
}

int PreferenceDatabase::Read(Preferences::Values& values) {
  const int result = Connect();
  return result == SQLITE_OK ? ReadRows(connection.get(), file, values) : result;
}

int PreferenceDatabase::ReadAlone(Preferences::Values& values) const {
  int result = SQLITE_OK;
  const Connection alone = Connect(file, result);
  // Holding the file alone, SQLite keeps the log's index in memory; and the connection writes
  // nothing, not even a checkpoint when it closes.
  if (result == SQLITE_OK) {
    result = sqlite3_db_config(alone.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  if (result == SQLITE_OK) result = Execute(alone.get(), "PRAGMA locking_mode=EXCLUSIVE");
  return result == SQLITE_OK ? ReadRows(alone.get(), file, values) : result;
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

void PreferenceDatabase::Disconnect() {
  keeper.reset();
  connection.reset();
  journalChosen = false;
  logged = false;
}

void PreferenceDatabase::DisconnectAsItIs() {
  if (connection) sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Disconnect();
}

bool PreferenceDatabase::SetAside() {
  DisconnectAsItIs();
  std::error_code error;
  std::string aside;
  int number = 0;
  do {
    aside = fmt::format("{}.damaged-{}", file, ++number);
  } while (fs::exists(aside, error));

  fs::rename(file, aside, error);
  if (error) return false;
  // Whatever is left beside it belongs with it: a log left by a killed game holds its last saves.
  for (const char* companion : kCompanions) {
    if (fs::exists(file + companion, error)) fs::rename(file + companion, aside + companion, error);
  }
  LogError("{} is damaged; it is kept as {}", file, aside);
  return true;
}

}  // namespace cw

#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/host/preferences.h"

struct sqlite3;

namespace cw {

/// The SQLite file behind `Preferences`: one table, `prefs(key, value)`.
///
/// The file keeps a write-ahead log. A commit appends to the log and returns without waiting for
/// the disk: once it returns, a process that is killed has lost nothing of it. A thread of its own
/// then waits for the disk to hold it, so that a power cut takes back only what was committed
/// since, and now and then copies the log into the file, so that the log stays short.
class PreferenceDatabase {
 public:
  /// Reads the file into `values`. Gives nothing for a file that must not be written to.
  static std::unique_ptr<PreferenceDatabase> Open(const std::string& file,
                                                  Preferences::Values& values);

  explicit PreferenceDatabase(std::string file);
  ~PreferenceDatabase();

  /// One transaction. Those of `keys` that have no value are deleted.
  bool Write(const std::set<std::string>& keys, const Preferences::Values& values);

 private:
  class LogKeeper;
  struct Closer {
    void operator()(sqlite3* connection) const;
  };
  using Connection = std::unique_ptr<sqlite3, Closer>;

  /// A connection of its own to `file`, or one that gives the reason it failed.
  static Connection Connect(const std::string& file, int& result);

  // These give SQLite's result code.
  int Connect();
  int UseLog();
  int Read(Preferences::Values& values);
  int ReadAlone(Preferences::Values& values) const;
  int WriteRow(const std::string& key, const Preferences::Values& values);

  void Disconnect();
  /// Without the checkpoint that the last connection to close makes.
  void DisconnectAsItIs();
  bool SetAside();

  std::string file;
  Connection connection;
  /// Whether `connection` was asked to keep a log: a file system that keeps none is asked once.
  bool journalChosen = false;
  /// Whether `connection` writes to the log, with its settings.
  bool logged = false;
  /// How long the log was after the last commit.
  int pagesInLog = 0;
  /// Declared after the connection, so that it is gone before the connection closes: the last
  /// connection to close copies the rest of the log into the file and removes it.
  std::unique_ptr<LogKeeper> keeper;
};

}  // namespace cw

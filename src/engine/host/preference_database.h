#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/host/preferences.h"

struct sqlite3;

namespace cw {

/// The SQLite file behind `Preferences`: one table, `prefs(key, value)`.
class PreferenceDatabase {
 public:
  /// Reads the file into `values`. Gives nothing for a file that must not be written to.
  static std::unique_ptr<PreferenceDatabase> Open(const std::string& file,
                                                  Preferences::Values& values);

  explicit PreferenceDatabase(std::string file) : file(std::move(file)) {}

  /// One transaction. Those of `keys` that have no value are deleted.
  bool Write(const std::set<std::string>& keys, const Preferences::Values& values);

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  // These give SQLite's result code.
  int Connect();
  int Execute(const char* sql);
  int CheckIntegrity();
  int Read(Preferences::Values& values);
  int WriteRow(const std::string& key, const Preferences::Values& values);

  bool SetAside();

  std::string file;
  std::unique_ptr<sqlite3, Closer> connection;
};

}  // namespace cw

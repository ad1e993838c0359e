#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// The files of the asset folder, looked up without regard to case.
///
/// A resource path has no extension ("Prefabs/UI/Popup/PopupNotice"). A file is named by its path
/// below the folder, as it is spelt on disk ("Prefabs/UI/Popup/PopupNotice.xml"). Extensions are
/// given with their dot. No look-up reports a miss: only the caller knows whether it is a fault.
class Assets {
 public:
  explicit Assets(std::string folder);

  /// The assets of the current host.
  static Assets& Current();

  const std::string& Folder() const { return folder; }

  /// The file of a resource path.
  std::optional<std::string> Resolve(std::string_view path, std::string_view extension = {}) const;
  /// The file with this bare name, in whichever folder. A name with a '/' is taken as a path.
  std::optional<std::string> FindByName(std::string_view name, std::string_view extension) const;
  /// The files in and below a folder ("" for all), sorted. An empty extension matches any.
  std::vector<std::string> List(std::string_view path, std::string_view extension = {}) const;

  /// The bytes of a file, or of a resource path with its extension.
  std::optional<std::string> Read(std::string_view path, std::string_view extension = {}) const;
  /// Likewise, without a byte order mark.
  std::optional<std::string> ReadText(std::string_view path, std::string_view extension = {}) const;

  /// "PopupNotice" for "Prefabs/UI/Popup/PopupNotice.xml".
  static std::string_view BareName(std::string_view file);
  /// "Prefabs/UI/Popup/PopupNotice" for the same.
  static std::string_view ResourcePath(std::string_view file);

  /// Logs "missing <kind>: <name>" as an error, once for each resource.
  void ReportMissing(std::string_view kind, std::string_view name);
  /// The same for a file that is there but unusable; `problem` should give the line.
  void ReportMalformed(std::string_view file, std::string_view problem);
  /// Everything reported so far.
  const std::set<std::string>& Missing() const { return missing; }
  int MissingCount() const { return static_cast<int>(missing.size()); }

  /// Adds or replaces a file in memory only.
  void Overlay(std::string_view file, std::string content);
  /// Makes a file seem absent.
  void Hide(std::string_view file);

 private:
  struct Entry {
    std::string file;
    std::optional<std::string> content;
  };

  Entry& Index(std::string_view file);
  const Entry* Find(std::string_view path, std::string_view extension) const;
  void Report(std::string message);

  std::string folder;
  /// Keys are in lower case.
  std::map<std::string, Entry> byPath;
  std::map<std::string, std::set<std::string>> pathsByName;
  std::set<std::string> missing;
};

}  // namespace cw

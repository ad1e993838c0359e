/*
 * Finds resource files whatever the letter case of the request, and reads them. The constructor
 * walks the folder once and fills two indexes: from folded path to entry, and from bare file name
 * to the folded paths that carry it. Lookups go to these indexes, and the disk is touched again
 * only to read content. `Overlay` and `Hide` change the indexes and leave the disk alone; a change
 * to one index must be matched in the other.
 */
#include "engine/data/assets.h"

#include <filesystem>
#include <utility>

#include "engine/base/log.h"
#include "engine/data/files.h"
#include "engine/data/text.h"
#include "engine/host/host.h"

namespace cw {
namespace {

// Without a slash, `rfind` gives npos, and adding 1 wraps to 0, so the whole text is returned.
std::string_view FileName(std::string_view file) { return file.substr(file.rfind('/') + 1); }

std::string KeyOf(std::string_view path, std::string_view extension = {}) {
  return ToLower(path) + ToLower(extension);
}

}  // namespace

Assets::Assets(std::string folder) : folder(std::move(folder)) {
  namespace fs = std::filesystem;
  // The empty part ends the root with a separator, so cutting off its length leaves "ui/a.png" and
  // not "/ui/a.png".
  const fs::path root = fs::path(this->folder) / "";
  std::error_code error;
  for (fs::recursive_directory_iterator entry(root, error), end; !error && entry != end;
       entry.increment(error)) {
    std::error_code ignored;
    // Has its own error code, so that one unreadable entry is skipped without ending the walk.
    if (entry->is_regular_file(ignored)) Index(entry->path().native().substr(root.native().size()));
  }
}

Assets& Assets::Current() { return Host::Current().assets; }

std::optional<std::string> Assets::Resolve(std::string_view path,
                                           std::string_view extension) const {
  const Entry* entry = Find(path, extension);
  if (entry == nullptr) return std::nullopt;
  return entry->file;
}

std::optional<std::string> Assets::FindByName(std::string_view name,
                                              std::string_view extension) const {
  if (FileName(name) != name) return Resolve(name, extension);
  const auto found = pathsByName.find(KeyOf(name, extension));
  // `Hide` can leave a name with no paths, so finding the name is not enough.
  if (found == pathsByName.end() || found->second.empty()) return std::nullopt;
  // The stored path already includes the extension, so none is passed.
  return Resolve(*found->second.begin());
}

std::vector<std::string> Assets::List(std::string_view path, std::string_view extension) const {
  // The added slash keeps "ui" from also listing "uikit/a.png"; an empty path lists every folder.
  const std::string prefix = KeyOf(path, path.empty() || path.ends_with('/') ? "" : "/");
  const std::string suffix = KeyOf(extension);
  std::vector<std::string> files;
  // Keys are sorted, so those with the prefix lie side by side and the loop can stop at the first
  // without it.
  for (auto entry = byPath.lower_bound(prefix);
       entry != byPath.end() && entry->first.starts_with(prefix); ++entry) {
    if (entry->first.ends_with(suffix)) files.push_back(entry->second.file);
  }
  return files;
}

std::optional<std::string> Assets::Read(std::string_view path, std::string_view extension) const {
  const Entry* entry = Find(path, extension);
  if (entry == nullptr) return std::nullopt;
  // Overlaid content wins over the disk. `file` keeps its original spelling, which a
  // case-sensitive file system needs.
  return entry->content ? entry->content : ReadFile(folder + '/' + entry->file);
}

std::optional<std::string> Assets::ReadText(std::string_view path,
                                            std::string_view extension) const {
  const auto bytes = Read(path, extension);
  if (!bytes) return std::nullopt;
  return std::string(WithoutByteOrderMark(*bytes));
}

std::string_view Assets::BareName(std::string_view file) { return FileName(ResourcePath(file)); }

std::string_view Assets::ResourcePath(std::string_view file) {
  // Looking for either mark keeps a folder's dot from counting as an extension: "v1.2/map" stays
  // whole, while "ui/a.png" becomes "ui/a".
  const auto dot = file.find_last_of("./");
  return dot != std::string_view::npos && file[dot] == '.' ? file.substr(0, dot) : file;
}

void Assets::ReportMissing(std::string_view kind, std::string_view name) {
  Report(fmt::format("missing {}: {}", kind, name));
}

void Assets::ReportMalformed(std::string_view file, std::string_view problem) {
  Report(fmt::format("{}: {}", file, problem));
}

void Assets::Overlay(std::string_view file, std::string content) {
  Index(file).content = std::move(content);
}

void Assets::Hide(std::string_view file) {
  const std::string key = KeyOf(file);
  byPath.erase(key);
  pathsByName[std::string(FileName(key))].erase(key);
}

Assets::Entry& Assets::Index(std::string_view file) {
  const std::string key = KeyOf(file);
  pathsByName[std::string(FileName(key))].insert(key);
  // Replaces any earlier entry, along with content overlaid on it.
  return byPath[key] = Entry{std::string(file), std::nullopt};
}

const Assets::Entry* Assets::Find(std::string_view path, std::string_view extension) const {
  const auto found = byPath.find(KeyOf(path, extension));
  return found == byPath.end() ? nullptr : &found->second;
}

void Assets::Report(std::string message) {
  const auto [entry, isNew] = missing.insert(std::move(message));
  // `message` has been moved from, so the text is read back from the set.
  if (isNew) Log(LogLevel::Error, *entry);
}

}  // namespace cw

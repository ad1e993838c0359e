/*
 * Creates a directory under the system's temporary path, and deletes it with its contents.
 */
#include "engine/host/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace cw {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "cakeworks-XXXXXX") {
  // `mkdtemp` writes the real name over the X's in `path`.
  if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make " + path);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace cw

/*
 * Makes the data folder, opens it and takes an advisory lock on the folder itself, which lasts as
 * long as the open descriptor.
 */
#include "engine/host/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace cw {

std::unique_ptr<FolderLock> FolderLock::Take(const std::string& folder, std::string& error) {
  std::error_code failure;
  std::filesystem::create_directories(folder, failure);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    // An earlier failure to make the folder says more than the failed `open` that follows it, so
    // it is kept.
    if (!failure) failure.assign(errno, std::generic_category());
    error = fmt::format("cannot use the data folder {}: {}", folder, failure.message());
    return nullptr;
  }
  // Owns the descriptor before the lock is tried, so that a refusal closes it.
  auto lock = std::make_unique<FolderLock>(descriptor);
  // A file system that has no locks is no reason to refuse to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    error = fmt::format("another copy of the game is already running on {}", folder);
    return nullptr;
  }
  return lock;
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace cw

#pragma once

#include <memory>
#include <string>

namespace cw {

/// Keeps other copies of the game out of a folder. It writes nothing there, and ends with the
/// process, however that ends.
class FolderLock {
 public:
  /// Makes the folder if need be. Gives nothing, and an `error`, if it cannot be had.
  static std::unique_ptr<FolderLock> Take(const std::string& folder, std::string& error);

  explicit FolderLock(int descriptor) : descriptor(descriptor) {}
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor;
};

}  // namespace cw

#pragma once

#include <string>

namespace cw {

/// A fresh folder that goes away with this object. For tools and tests; throws if it cannot be
/// made.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

}  // namespace cw

#pragma once

#include <memory>
#include <string>
#include <vector>

namespace cw {

/// A list service on this machine, for pictures of the recommendation panel: it lists the given
/// pictures of the assets, and hands each out as a PNG.
class PictureServer {
 public:
  explicit PictureServer(const std::vector<std::string>& pictures);
  ~PictureServer();

  std::string Address() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace cw

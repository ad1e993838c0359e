#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/device.h"

namespace cw {

/// The player's desktop. Helper programs get an argument vector; nothing passes through a shell.
class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(std::string appName);

  std::string Clipboard() const override;
  void SetClipboard(std::string_view text) override;
  bool IsReachable() const override;

 private:
  bool Browse(const std::string& url) override;
  void Notify(const std::string& title, const std::string& text) override;
  /// Does not wait for the program. False when it is not installed.
  bool Launch(std::vector<std::string> arguments);

  std::string appName;
  std::vector<pid_t> children;
};

}  // namespace cw

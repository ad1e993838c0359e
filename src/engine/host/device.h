#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace cw {

/// What the game asks of the machine around it.
///
/// This base keeps every request to itself, which is what tests and the driver want;
/// `DesktopDevice` passes them on to the desktop.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string Clipboard() const { return clipboard; }
  virtual void SetClipboard(std::string_view text) { clipboard = text; }

  /// Opens a web or mail address. Any other kind is refused with a warning.
  bool OpenLink(std::string_view url);
  /// A desktop has no share sheet, so the text goes to the clipboard.
  void Share(std::string_view text);
  void ShowAlert(std::string_view title, std::string_view message);
  void ShowNotification(std::string_view title, std::string_view text);

  virtual bool IsReachable() const { return reachable; }
  void SetReachable(bool value) { reachable = value; }

  /// Such as "en_US" or "zh_TW".
  const std::string& Locale() const { return locale; }
  void SetLocale(std::string value) { locale = std::move(value); }

  float Dpi() const { return kDesignDpi; }

  const std::vector<std::string>& OpenedLinks() const { return openedLinks; }
  const std::vector<std::string>& SharedTexts() const { return sharedTexts; }
  /// Each as "title: text".
  const std::vector<std::string>& ShownNotifications() const { return shownNotifications; }

 protected:
  virtual bool Browse(const std::string& /*url*/) { return true; }
  virtual void Notify(const std::string& /*title*/, const std::string& /*text*/) {}

 private:
  static constexpr float kDesignDpi = 326;

  std::string clipboard;
  std::string locale = "en_US";
  bool reachable = true;
  std::vector<std::string> openedLinks;
  std::vector<std::string> sharedTexts;
  std::vector<std::string> shownNotifications;
};

}  // namespace cw

#include "engine/host/device.h"

#include "engine/base/log.h"
#include "engine/data/text.h"

namespace cw {

bool Device::OpenLink(std::string_view url) {
  // A scheme may be written in any case; the address goes on as it was written.
  const std::string scheme = ToLower(url.substr(0, 8));
  if (!scheme.starts_with("https://") && !scheme.starts_with("http://") &&
      !scheme.starts_with("mailto:")) {
    LogWarning("not opening \"{}\": it is no web address", url);
    return false;
  }
  return Browse(openedLinks.emplace_back(url));
}

void Device::Share(std::string_view text) { SetClipboard(sharedTexts.emplace_back(text)); }

void Device::ShowAlert(std::string_view title, std::string_view message) {
  LogInfo("alert: {}: {}", title, message);
}

void Device::ShowNotification(std::string_view title, std::string_view text) {
  shownNotifications.push_back(fmt::format("{}: {}", title, text));
  Notify(std::string(title), std::string(text));
}

}  // namespace cw

/*
 * Builds a web address from a host setting and an optional path, and hands it to the device to
 * open.
 */
#include "platform/web_page.h"

#include <string>

#include "engine/host/host.h"

namespace cw {

bool HasWebSite(std::string_view setting) {
  return !Host::Current().settings.GetString(setting).empty();
}

void OpenWebPage(std::string_view setting, std::string_view path) {
  std::string site = Host::Current().settings.GetString(setting);
  if (!site.empty()) Host::Current().device.OpenLink(site.append(path));
}

}  // namespace cw

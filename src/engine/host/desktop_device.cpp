/*
 * Passes the game's requests on to a Linux desktop: the clipboard through SDL, links and
 * notifications through helper programs, and the network state from the system's list of
 * interfaces. `Browse` and `Notify` both go through `Launch`, which starts a program and returns
 * at once. Its result tells that the program started, not that it did its work.
 */
#include "engine/host/desktop_device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/base/log.h"

namespace cw {
namespace {

bool IsOutwardLink(const ifaddrs& link) {
  const int family = link.ifa_addr != nullptr ? link.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) && (link.ifa_flags & IFF_RUNNING) != 0 &&
         (link.ifa_flags & IFF_LOOPBACK) == 0;
}

}  // namespace

DesktopDevice::DesktopDevice(std::string appName) : appName(std::move(appName)) {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') continue;
    const std::string name = value;
    // Cuts the encoding, the variant and further languages: "zh_TW.UTF-8" gives "zh_TW", and
    // "de:en" gives "de".
    SetLocale(name.substr(0, name.find_first_of(".@:")));
    break;
  }
}

std::string DesktopDevice::Clipboard() const {
  char* text = SDL_GetClipboardText();
  std::string copy = text != nullptr ? text : "";
  SDL_free(text);
  return copy;
}

void DesktopDevice::SetClipboard(std::string_view text) {
  if (SDL_SetClipboardText(std::string(text).c_str()) != 0) {
    LogWarning("cannot use the clipboard: {}", SDL_GetError());
  }
}

// One running interface besides loopback is enough; no server is asked.
bool DesktopDevice::IsReachable() const {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return false;
  const ifaddrs* link = links;
  while (link != nullptr && !IsOutwardLink(*link)) link = link->ifa_next;
  const bool found = link != nullptr;
  freeifaddrs(links);
  return found;
}

bool DesktopDevice::Browse(const std::string& url) {
  if (Launch({"xdg-open", url})) return true;
  LogWarning("cannot open {}: xdg-open is not installed", url);
  return false;
}

void DesktopDevice::Notify(const std::string& title, const std::string& text) {
  // After `--`, a title that starts with a dash is not taken for an option.
  Launch({"notify-send", "--app-name=" + appName, "--", title, text});
}

bool DesktopDevice::Launch(std::vector<std::string> arguments) {
  // `waitpid` gives 0 while a child still runs. One that has ended is reaped by this call and
  // leaves the list; otherwise it would stay a zombie while the game runs.
  std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  std::vector<char*> pointers;
  pointers.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) {
    return false;
  }
  children.push_back(child);
  return true;
}

}  // namespace cw

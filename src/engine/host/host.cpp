/*
 * Opens the game's services and closes them in order. `Open` fills in the default folders, reads
 * the settings, locks the data folder and picks a device, then hands all of it to the constructor,
 * which makes the new host the `current` one. From then on `Current` gives it to the rest of the
 * game, and aborts if no host is open. The destructor takes down the scene and the run before the
 * final commit, and gives up `current` last.
 */
#include "engine/host/host.h"

#include <cstdlib>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/screen.h"
#include "engine/data/files.h"
#include "engine/host/desktop_device.h"
#include "engine/host/folder_lock.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

namespace fs = std::filesystem;

constexpr char kFolderName[] = "cakeworks";
constexpr char kSettingsFile[] = "settings.json";
constexpr char kPreferencesFile[] = "prefs.db";

/// Not a `PerRun`: the host has to outlast all of those.
Host* current = nullptr;

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An XDG path must be absolute, so a relative one is ignored.
  if (dataHome != nullptr && *dataHome == '/') return fs::path(dataHome) / kFolderName;
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".local/share" / kFolderName;
}

/// An installed program has them under `share`; one in a build tree, in a folder above it.
std::string DefaultAssetFolder() {
  std::error_code ignored;
  const fs::path program = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // For /usr/bin/game this is /usr/share/cakeworks/assets. It is also the answer when nothing is
  // found, so that the error of `LoadSettings` names that path.
  const fs::path installed = program.parent_path() / "share" / kFolderName / "assets";
  if (fs::exists(installed / kSettingsFile, ignored)) return installed;
  for (fs::path folder = program; folder.has_relative_path(); folder = folder.parent_path()) {
    if (fs::exists(folder / "assets" / kSettingsFile, ignored)) return folder / "assets";
  }
  return installed;
}

std::optional<Settings> LoadSettings(const std::string& assetFolder,
                                     const std::vector<std::string>& overrides,
                                     std::string& error) {
  const std::string file = fs::path(assetFolder) / kSettingsFile;
  const auto text = ReadFile(file);
  // The first text stands for valid JSON of another kind, such as a list, which gives
  // `Json::Parse` no problem to report.
  std::string problem = text ? "it is not a JSON object" : "the file is missing";
  auto defaults = text ? Json::Parse(*text, &problem) : std::nullopt;
  if (!defaults || !defaults->IsObject()) {
    error = fmt::format("cannot read {}: {}", file, problem);
    return std::nullopt;
  }
  Settings settings(std::move(*defaults));
  for (const std::string& assignment : overrides) {
    if (auto fault = settings.Override(assignment)) {
      error = std::move(*fault);
      return std::nullopt;
    }
  }
  return settings;
}

std::uint64_t FreshSeed() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace

struct Host::Parts {
  HostOptions options;
  Settings settings;
  std::unique_ptr<FolderLock> lock;
  std::unique_ptr<Device> device;
};

std::unique_ptr<Host> Host::Open(const HostOptions& options, std::string& error) {
  HostOptions full = options;
  if (full.assetFolder.empty()) full.assetFolder = DefaultAssetFolder();
  if (full.dataFolder.empty()) full.dataFolder = DefaultDataFolder();

  auto settings = LoadSettings(full.assetFolder, full.settings, error);
  if (!settings) return nullptr;
  // Comes after the settings, so that a bad one leaves no new folder behind.
  auto lock = FolderLock::Take(full.dataFolder, error);
  if (!lock) return nullptr;
  if (Exists()) {
    error = "this process already runs a game";
    return nullptr;
  }

  std::unique_ptr<Device> device = std::make_unique<Device>();
  if (full.desktop) device = std::make_unique<DesktopDevice>(settings->GetString("app_name"));
  if (!full.locale.empty()) device->SetLocale(full.locale);
  std::unique_ptr<Host> host(
      new Host({full, std::move(*settings), std::move(lock), std::move(device)}));
  // The constructor cannot return an error, so the saved data is checked here. On failure the new
  // host is destroyed on return, which also clears `current`.
  if (host->preferences.IsUsable()) return host;
  error = fmt::format("cannot read the saved game in {}", full.dataFolder);
  return nullptr;
}

// The reference `device` is bound before `ownedDevice` takes the pointer, as the header declares
// them in that order. Moving the pointer does not move the device, so the reference stays valid.
Host::Host(Parts parts)
    : assets(parts.options.assetFolder),
      settings(std::move(parts.settings)),
      clock(parts.options.clock),
      random(parts.options.seed ? *parts.options.seed : FreshSeed()),
      preferences(fs::path(parts.options.dataFolder) / kPreferencesFile),
      notifications(clock),
      device(*parts.device),
      dataFolder(parts.options.dataFolder),
      ownedDevice(std::move(parts.device)),
      lock(std::move(parts.lock)) {
  current = this;
  Screen::Current().Fit(parts.options.screen.value_or(Screen::kDesignSize), parts.options.safeArea);
}

Host::~Host() {
  // The scene goes first, while every service that its components use still stands.
  World::Current().Clear();
  EndRun();
  preferences.commitFailed.Clear();
  preferences.Commit();
  current = nullptr;
}

Host& Host::Current() {
  if (current == nullptr) {
    LogError("there is no host: open one before using the game's services");
    std::abort();
  }
  return *current;
}

bool Host::Exists() { return current != nullptr; }

void Host::Poll(bool paused) {
  if (!paused) http.Poll();
  // Due ones are taken while the game runs too, and are then dropped unseen rather than kept for
  // the next pause.
  for (const Notification& due : notifications.TakeDue()) {
    if (paused) device.ShowNotification(due.title, due.text);
  }
}

void Host::RequestQuit(int status) {
  // A status of 0 can still be replaced, a failure cannot: requests of 0, 3 and 4 end with 3.
  if (ExitStatus() == 0) exitStatus = status;
}

std::string Host::Version() { return CAKEWORKS_VERSION; }

}  // namespace cw

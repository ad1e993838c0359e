#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/data/assets.h"
#include "engine/data/date_time.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/http_client.h"
#include "engine/host/notifications.h"
#include "engine/host/preferences.h"
#include "engine/host/random.h"
#include "engine/host/settings.h"

namespace cw {

class FolderLock;

struct HostOptions {
  /// Empty for the user's XDG data folder.
  std::string dataFolder;
  /// Empty for the folder found beside the program.
  std::string assetFolder;
  /// "key=value" overrides of the settings.
  std::vector<std::string> settings;
  /// Simulates the clock, from this moment in UTC.
  std::optional<DateTime> clock;
  /// Without one, each run draws other numbers.
  std::optional<std::uint64_t> seed;
  /// Such as "zh_TW"; empty for the device's own.
  std::string locale;
  /// Uses the real clipboard, browser, notifications, locale and network state.
  bool desktop = false;
  /// The screen's size in pixels, until a window tells another; the design screen's without one.
  std::optional<Vec2> screen;
  /// In the screen's pixels from its bottom left corner; the whole screen without one.
  std::optional<Rect> safeArea;
};

/// The game's only door to the world: time, chance, storage, network and device.
///
/// There is one at a time. Destroying it ends the run (see `EndRun`) and commits the preferences.
class Host {
 public:
  /// Gives nothing, and a one-line `error`, for a bad setting, missing assets, or a data folder
  /// that is unusable or held by another copy of the game.
  static std::unique_ptr<Host> Open(const HostOptions& options, std::string& error);
  ~Host();

  static Host& Current();
  static bool Exists();

  /// Once before each frame, and now and then while `paused`. Completes requests (not while
  /// paused), and shows the notifications that fall due (only while paused).
  void Poll(bool paused);
  /// After each frame, and after the pause and quit callbacks: stores what they changed.
  void EndFrame() { preferences.CommitIfChanged(); }

  /// The game ends after this frame. The first failing status stands.
  void RequestQuit(int status = 0);
  bool IsQuitRequested() const { return exitStatus.has_value(); }
  int ExitStatus() const { return exitStatus.value_or(0); }

  /// The player's own folder, which holds the saves.
  const std::string& FilesDirectory() const { return dataFolder; }
  static std::string Version();
  std::string AppName() const { return settings.GetString("app_name"); }
  std::string BundleId() const { return settings.GetString("bundle_id"); }
  bool IsDevelopment() const { return settings.GetBool("development"); }

  Assets assets;
  Settings settings;
  Clock clock;
  Random random;
  Preferences preferences;
  HttpClient http;
  Notifications notifications;
  Device& device;

 private:
  struct Parts;
  explicit Host(Parts parts);

  std::string dataFolder;
  std::unique_ptr<Device> ownedDevice;
  std::unique_ptr<FolderLock> lock;
  std::optional<int> exitStatus;
};

}  // namespace cw

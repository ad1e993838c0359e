#pragma once

#include "engine/scene/component.h"

namespace cw {

class SceneMgr;

/// The root of the boot scene. It starts the game, and then saves it: on a timer, on pause and on
/// quit.
class Main : public Component {
 public:
  static constexpr float kSavePeriod = 30;
  /// A factor on the frame time of `deltaTime`.
  static constexpr float timeRatio = 1;

  /// The frame time, as the autosave counts it.
  static float deltaTime();
  /// The frame time, whatever the time scale.
  static float deltaGameTime();

  /// When there is none, the game was started in the wrong scene: loads the right one.
  static Main* Instance();

  SceneMgr& sceneMgr();
  /// Takes back every reminder that is waiting to call the player back; nothing before the game
  /// has started.
  static void ClearAllNotifications();
  /// Cleared when the version service refuses this version.
  bool PossibleStartVersion() const { return possibleStartVersion; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void CheckVersion();
  Routine StartGame();
  void OnTablesLoaded(bool isSucceed);

  bool possibleStartVersion = true;
};

}  // namespace cw

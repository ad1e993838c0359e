#pragma once

#include "engine/base/handle.h"

namespace cw {

/// Decides whether records may be stored, and ends the game when storing fails: playing on would
/// only make progress that is then lost.
class SaveControl : public Tracked {
 public:
  SaveControl();
  static SaveControl& Current();

  /// Nothing is stored while this is false: during start-up, and while a backup is restored.
  bool isStartGame = false;
  /// Seconds of play since a save was last asked for. The application counts them.
  float saveTimer = 0;

  /// Notes that this frame has saved. A save may come in the middle of a purchase or a claim, so
  /// the records are stored once more just before they reach the disk.
  void NoteSave() { hasSaved = true; }

 private:
  void OnCommitting();
  void OnCommitFailed();

  bool hasSaved = false;
};

}  // namespace cw

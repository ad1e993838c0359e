#pragma once

#include <memory>

#include "engine/base/signal.h"
#include "engine/data/date_time.h"

namespace cw {

class Host;

/// One run of the game, from its first scene to its quit callbacks. It has no display and no pace
/// of its own: the window and the driver each tell it when a frame is due.
class Application {
 public:
  /// Calls `boot`, then loads the first scene.
  Application(std::unique_ptr<Host> openHost, const Action& boot);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Quits, unless that is done.
  ~Application();

  /// One frame of `Time::kFixedStep`; while paused, only the host's errands.
  void Step();

  void SetPaused(bool paused);
  bool IsPaused() const;
  /// For a machine that slept without warning: pauses as at the last frame, and resumes now.
  void WakeFromSleep();

  bool IsQuitRequested() const;
  /// Runs the quit callbacks, stores what they saved and ends the run. Returns the exit status.
  int Quit();

 private:
  std::unique_ptr<Host> host;
  DateTime lastFrame;
};

}  // namespace cw

#pragma once

#include "engine/base/signal.h"

namespace cw {

/// What windows and the back key need of the screen that holds them. A component on the windows'
/// parent object implements it, and is found there.
class WindowHost {
 public:
  /// The back key does nothing at all, as during a tutorial step.
  virtual bool IsBackKeyLocked() const = 0;
  /// A loading screen, the loading dim or a tutorial panel is up, so this is no time to quit.
  virtual bool IsBusy() const = 0;
  /// Opens the quit question, with `quit` as its confirmation.
  virtual void AskToQuit(Action quit) = 0;
  /// A reward window has just gone from view: the moment to show off newly obtained cards.
  /// The window itself is about to be destroyed.
  virtual void CheckNewObject() = 0;

 protected:
  ~WindowHost() = default;
};

}  // namespace cw

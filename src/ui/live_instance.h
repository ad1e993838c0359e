#pragma once

#include "engine/base/handle.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace cw {

/// The base of a manager component of which the one created last serves the whole game.
template <class T>
class LiveInstance {
 public:
  /// Null, with a line in the log, while there is none.
  static T* instance() {
    if (Find() == nullptr) LogInfo("instance is null");
    return Find();
  }
  /// For those who can do without.
  static T* Find() { return PerRun<Slot>().manager.Get(); }

 protected:
  void BecomeInstance() { PerRun<Slot>().manager = static_cast<T*>(this); }

 private:
  struct Slot {
    Handle<T> manager;
  };
};

}  // namespace cw

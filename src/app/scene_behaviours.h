#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/routine.h"

namespace cw {

/// The clock of the player's own time, which a pause of the game's time does not stop.
struct RealTime {
  static float time() { return static_cast<float>(Time::RealNow()); }
  static float deltaTime() { return Time::RealDelta(); }
};

/// Lets its object survive scene loads.
class DontDestroyedObject : public Component {
 private:
  void OnCreate() override;
};

/// Passes an animation's event on to the operations that its `event` attribute names.
class ActionReciever : public Component {
 public:
  void OnActionRecieved() { someEvent.Emit(); }
  void Bind(Binder& bind) override;

  Signal<> someEvent;
};

/// Keeps routines by name for the object that it is on. It starts none itself, and the game
/// starts none through it.
class CoroutineTimer : public Component {
 public:
  std::map<std::string, RoutineHandle, std::less<>> timers;
};

/// The limits within which a range may be set where a template is written. The game reads no
/// limits while it runs.
struct MinMaxRangeAttribute {
  float minLimit = 0;
  float maxLimit = 0;
};

/// A marker that a template may put on an object; it does nothing.
class LocalPositionPrinter : public Component {};

}  // namespace cw

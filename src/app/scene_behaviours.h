#pragma once

#include "engine/scene/component.h"
#include "engine/scene/frame_time.h"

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

}  // namespace cw

#pragma once

#include "engine/scene/component.h"

namespace cw {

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

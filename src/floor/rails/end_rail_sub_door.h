#pragma once

#include "engine/base/handle.h"
#include "floor/scene_object.h"

namespace cw {

class Animator;

/// The shop's inner door, which opens for a moment when a gift touches its trigger.
class EndRailSubDoor : public SceneObject {
 public:
  void OpenDoor();
  void CloseDoor();

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(Collider& other) override;

  Handle<Animator> animator;
  float checkDoorTimer = 0;
  bool isOpen = false;
};

}  // namespace cw

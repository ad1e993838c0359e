/*
 * Opens the inner door when a gift enters the trigger and closes it again from OnUpdate. The
 * isOpen flag lets a clip start only when the state really changes.
 */
#include "floor/rails/end_rail_sub_door.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "floor/floor_names.h"

namespace cw {
namespace {

constexpr float kOpenSeconds = 0.5f;

}  // namespace

CW_COMPONENT(EndRailSubDoor);

void EndRailSubDoor::Bind(Binder& bind) { bind.Ref("Animator", animator); }

void EndRailSubDoor::OpenDoor() {
  // Restarted even when the door is open already: a gift that comes at 0.4 seconds keeps it open
  // until 0.9.
  checkDoorTimer = 0;
  if (!std::exchange(isOpen, true)) animator->Play(FloorNames::kDoorOpen);
}

void EndRailSubDoor::CloseDoor() {
  if (std::exchange(isOpen, false)) animator->Play(FloorNames::kDoorClose);
}

void EndRailSubDoor::OnUpdate() {
  if (!isOpen) return;
  checkDoorTimer += deltaTime();
  if (checkDoorTimer >= kOpenSeconds) CloseDoor();
}

void EndRailSubDoor::OnTriggerEnter(Collider& other) {
  if (other.Owner().Tag() == "GiftObject") OpenDoor();
}

}  // namespace cw

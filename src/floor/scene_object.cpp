/*
 * Gives floor objects their time from the current stage, and the engine's own time with a ratio of
 * 1 when there is none. The stage is looked up at each call, so no pointer to an old one is kept.
 */
#include "floor/scene_object.h"

#include "engine/scene/collider.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "floor/base_game_mgr.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {

BaseGameMgr* SceneObject::scene() { return TycoonFacade::currentStage(); }

Vec2 SceneObject::pos() const { return Owner().WorldPosition(); }

float SceneObject::gameTime() const {
  const BaseGameMgr* stage = scene();
  return stage != nullptr ? stage->time() : static_cast<float>(Time::Now());
}

float SceneObject::deltaTime() const {
  const BaseGameMgr* stage = scene();
  return stage != nullptr ? stage->deltaTime() * stage->timeRatio() : Time::Delta();
}

float SceneObject::fixedDeltaTime() const {
  const BaseGameMgr* stage = scene();
  return stage != nullptr ? stage->fixedDeltaTime() * stage->timeRatio() : Time::kFixedStep;
}

float SceneObject::timeRatio() const {
  const BaseGameMgr* stage = scene();
  return stage != nullptr ? stage->timeRatio() : 1;
}

Collider* SceneObject::trigger_collider() const {
  for (Collider* collider : Owner().GetAll<Collider>()) {
    // Tap colliders are passed over so that a touch area is not taken for the body; among several
    // that fit, the order of GetAll decides.
    if (collider->IsEnabled() && collider->Kind() != Collider::Role::Tap) return collider;
  }
  return nullptr;
}

}  // namespace cw

/*
 * Keeps an actor's state, its current move and the figure that gives it its looks. Move stores a
 * timed path and OnUpdateActor advances it, but only while the actor is active or automatic.
 */
#include "floor/actors/base_actor.h"

#include <utility>

#include "engine/scene/scene.h"
#include "floor/actors/factory_actor.h"
#include "ui/animation_player.h"

namespace cw {

CW_COMPONENT(BaseActor);
CW_COMPONENT(FactoryActor);

void BaseActor::Bind(Binder& bind) {
  bind.OptionalRef("ObjectEffectRoot", ObjectEffectRoot);
  bind.OptionalRef("spineContainer", spineContainer);
}

void BaseActor::SetAuto(bool value) {
  isAuto = value;
  if (!isAuto) return;
  // The click runs before `isActive` is set, so an override of OnClickActor still sees the old
  // value. Switching auto off leaves `isActive` as it was.
  OnClickActor();
  isActive = true;
}

void BaseActor::EnableEffect(bool value) { SetActive(ObjectEffectRoot, value); }

void BaseActor::Init(Action onEndMove) {
  Wait();
  onEventEndMove = std::move(onEndMove);
}

void BaseActor::ChangeActor(std::string_view name) {
  if (name == actorName) return;
  actorName = name;
  if (figure) figure->Destroy();
  figure = Instantiate(name, spineContainer ? spineContainer.Get() : &Owner());
}

AnimationPlayer* BaseActor::animationPlayer() const {
  return figure ? figure->Get<AnimationPlayer>() : nullptr;
}

void BaseActor::Move(Vec2 target, float time, PTween::EaseType easeType) {
  Move();
  // Starts from wherever the actor stands now; the fresh TimedMove also sets the clock back to 0.
  move = {Owner().WorldPosition(), target, time, easeType};
}

void BaseActor::OnUpdateActor(float dt) {
  if (!(isActive || isAuto) || state != BASEACTORSTATE::MOVE) return;
  Owner().SetWorldPosition(move.Advance(dt));
  if (move.IsOver() && onEventEndMove) onEventEndMove();
}

}  // namespace cw

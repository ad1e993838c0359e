#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "floor/actors/timed_move.h"
#include "floor/scene_object.h"

namespace cw {

class AnimationPlayer;

/// A figure that walks the floor. Its owner steps it, and tells it when to wait again.
class BaseActor : public SceneObject {
 public:
  enum class BASEACTORSTATE { NONE, WAIT, MOVE };

  virtual void Active(bool value) { isActive = value; }
  virtual void SetAuto(bool value);
  virtual void OnClickActor() {}
  virtual void EnableEffect(bool value);
  virtual void Init() {}
  /// `onEndMove` is called on every update that finds the actor at its target.
  virtual void Init(Action onEndMove);
  /// Takes the look of the template at that resource path.
  virtual void ChangeActor(std::string_view name);
  virtual void OnUpdateActor(float dt);
  virtual void Wait() { state = BASEACTORSTATE::WAIT; }
  virtual void Move() { state = BASEACTORSTATE::MOVE; }
  void Move(Vec2 target, float time, PTween::EaseType easeType);

  bool IsActive() const { return isActive; }
  bool IsAuto() const { return isAuto; }
  BASEACTORSTATE State() const { return state; }
  AnimationPlayer* animationPlayer() const;

  void Bind(Binder& bind) override;

 private:
  Handle<Object> ObjectEffectRoot;
  Handle<Object> spineContainer;
  Handle<Object> figure;
  std::string actorName;
  bool isActive = false;
  bool isAuto = false;
  BASEACTORSTATE state = BASEACTORSTATE::NONE;
  TimedMove move;
  Action onEventEndMove;
};

}  // namespace cw

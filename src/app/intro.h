#pragma once

#include <string_view>
#include <utility>

#include "engine/scene/component.h"

namespace cw {

class AnimationPlayer;
class Tween;

/// The behaviour of a title screen: it goes on at a tap, or when its opening animation has ended.
/// The game ships without one.
class Intro : public Component {
 public:
  void Init(Action goOn) { onClickItem = std::move(goOn); }
  void OnClickItem();

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAnimationComplete(std::string_view name);
  Routine GoOnAtEndOfFrame();

  Handle<AnimationPlayer> introPlayer;
  Handle<Tween> tweenAlpha;
  Handle<Object> objectLabel;
  Action onClickItem;
  RoutineHandle startRoutine;
};

}  // namespace cw

/*
 * Plays a title's start clip, then loops the idle clip, and calls the action given to Init at the
 * end of the frame in which the start clip finished, or at a tap. Without an animation player,
 * only a tap goes on.
 */
#include "app/intro.h"

#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "ui/animation_player.h"

namespace cw {
namespace {

constexpr std::string_view kStartClip = "Title_Radozer_Start";
constexpr std::string_view kIdleClip = "Title_Radozer_Idle";

}  // namespace

CW_COMPONENT(Intro);

void Intro::Bind(Binder& bind) {
  bind.OptionalRef("IntroPlayer", introPlayer);
  bind.OptionalRef("TweenAlpha", tweenAlpha);
  bind.OptionalRef("ObjectLabel", objectLabel);
  bind.Click("OnClickItem", &Intro::OnClickItem);
}

void Intro::OnCreate() { SetActive(objectLabel, true); }

void Intro::OnStart() {
  if (introPlayer) {
    introPlayer->SetAnimation(0, kStartClip, false);
    introPlayer->SetAnimationCompleteCallback(this, &Intro::OnAnimationComplete);
  }
  if (tweenAlpha) tweenAlpha->Restart();
}

void Intro::OnAnimationComplete(std::string_view name) {
  // Other clips may complete too; reacting to them would start the routine again.
  if (name != kStartClip) return;
  introPlayer->SetAnimation(0, kIdleClip, true);
  SetActive(objectLabel, true);
  startRoutine = StartRoutine(GoOnAtEndOfFrame());
}

Routine Intro::GoOnAtEndOfFrame() {
  co_await EndOfFrame();
  if (onClickItem) onClickItem();
}

void Intro::OnClickItem() {
  // Without this, a tap in the frame in which the start clip ends would run the action twice.
  StopRoutine(startRoutine);
  if (onClickItem) onClickItem();
}

}  // namespace cw

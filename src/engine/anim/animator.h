#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/clip_player.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

/// Moves its object and those beneath it through named states, each a keyframed clip written in
/// the template. It runs in scaled time, and only while enabled. See docs/animation.md.
class Animator : public Component {
 public:
  /// Enters a state at once, from its beginning. An unknown name is an error and changes nothing.
  void Play(std::string_view name);
  /// Enters the state that has this trigger at the next update, unless it is reset before.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  /// Empty before the first.
  std::string CurrentState() const { return player.CurrentName(); }
  bool IsPlaying() const { return player.IsPlaying(); }

  /// Reads `start` and the `<state>` children.
  void Bind(Binder& bind) override;

  /// With the event's name.
  Signal<std::string_view> eventRaised;
  /// With the state's name, at its end and at the end of every round of a loop.
  Signal<std::string_view> completed;

 private:
  struct State {
    std::string name;
    std::string trigger;
    std::string next;
    bool loop = false;
    std::shared_ptr<AnimationClip> clip = std::make_shared<AnimationClip>();
  };

  struct Target {
    Handle<Object> object;
    LocalPose rest;
  };

  void OnCreate() override;
  void OnUpdate() override;

  void BindState(Binder& bind);
  void BindTrack(Binder& bind, Track::Kind kind, AnimationClip& clip);
  void BindEvent(Binder& bind, AnimationClip& clip);
  int TargetIndex(Object& object);
  const State* Find(std::string State::*field, std::string_view value) const;
  void CallHandlers(std::string_view event);
  void ShowClip();
  void RestoreRestPose();
  void Write(const Track& track, const LocalPose& pose);

  std::vector<State> states;
  std::vector<Target> targets;
  std::map<std::string, Signal<>, std::less<>> handlers;
  std::string start;
  std::vector<std::string> triggers;
  ClipPlayer player;
};

}  // namespace cw

/*
 * Reads named states from a template as keyframed clips and plays one state at a time on the owner
 * and its descendants. Binding fills the states, the event handlers and the list of targets;
 * creation then records each target's rest pose, from which shown poses are computed. An update
 * takes the triggers first, then advances the player and writes the clip's pose to the objects.
 * Tracks name their target by its index, so the order of the target list must not change once
 * clips are bound.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <utility>

#include "engine/base/log.h"
#include "engine/scene/binder.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/registry.h"

namespace cw {

CW_COMPONENT(Animator);
CW_ATTACHMENT(animator, "Animator");

void Animator::Play(std::string_view name) {
  const State* state = Find(&State::name, name);
  if (state == nullptr) return LogError("{} has no state {}", Owner().Path(), name);
  // Has to precede the switch, as it works on the clip still on show. A property that the new clip
  // has no track for would otherwise keep the old clip's last value.
  RestoreRestPose();
  player.Play({state->name, state->clip, state->loop});
  ShowClip();
}

void Animator::SetTrigger(std::string_view name) {
  if (Find(&State::trigger, name) == nullptr) {
    return LogError("{} has no trigger {}", Owner().Path(), name);
  }
  // Setting a trigger twice before an update thus leaves one request, at its later place in the
  // order.
  ResetTrigger(name);
  triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers, name); }

void Animator::Bind(Binder& bind) {
  bind.Value("start", start);
  if (bool play = true; bind.Value("play", play)) SetEnabled(play);
  bind.Children("state", [this](Binder& state) { BindState(state); });
}

void Animator::BindState(Binder& bind) {
  State state;
  bind.Value("name", state.name);
  // A state without a trigger of its own answers to its name.
  if (!bind.Value("trigger", state.trigger)) state.trigger = state.name;
  bind.Value("next", state.next);
  bind.Value("loop", state.loop);
  AnimationClip& clip = *state.clip;
  for (const std::string_view tag : {"move", "rotate", "scale", "fade"}) {
    bind.Children(tag, [&](Binder& track) { BindTrack(track, *Track::KindOf(tag), clip); });
  }
  bind.Children("event", [&](Binder& event) { BindEvent(event, clip); });
  // Comes after the tracks and events, because the default length is measured from what the clip
  // holds by then.
  if (!bind.Value("length", clip.length)) clip.length = clip.Extent();
  states.push_back(std::move(state));
}

void Animator::BindTrack(Binder& bind, Track::Kind kind, AnimationClip& clip) {
  std::string text;
  std::string ease;
  std::vector<std::string> names;
  bind.Value("keys", text);
  bind.Value("ease", ease);
  bind.Value("target", names);
  const auto keys = Track::ParseKeys(text, ease);
  if (keys.empty()) return bind.Error("malformed keys");
  if (names.empty()) clip.SetTrack({kind, TargetIndex(Owner()), keys});
  for (const std::string& name : names) {
    Object* object = Owner().FindDescendant(name);
    if (object == nullptr) return bind.Error("unknown target " + name);
    clip.SetTrack({kind, TargetIndex(*object), keys});
  }
}

void Animator::BindEvent(Binder& bind, AnimationClip& clip) {
  AnimationClip::Event event;
  bind.Value("name", event.name);
  bind.Value("time", event.time);
  // The lookup creates the entry for this event name, which CallHandlers later counts on finding.
  bind.Event("call", handlers[event.name]);
  clip.AddEvent(std::move(event));
}

int Animator::TargetIndex(Object& object) {
  // An object is listed once however many tracks move it, so they share one rest pose.
  auto found = std::ranges::find_if(targets, [&](const Target& t) { return t.object == &object; });
  if (found == targets.end()) found = targets.insert(found, {&object});
  return static_cast<int>(found - targets.begin());
}

const Animator::State* Animator::Find(std::string State::*field, std::string_view value) const {
  const auto found = std::ranges::find(states, value, field);
  return found != states.end() ? &*found : nullptr;
}

void Animator::OnCreate() {
  // The rest poses must be taken before the start state plays, since playing writes to these
  // objects.
  for (auto& [object, rest] : targets) {
    rest = {object->LocalPosition(), object->Rotation(), object->LocalScale(), object->Alpha()};
  }
  eventRaised.Connect(this, &Animator::CallHandlers);
  if (!start.empty()) Play(start);
}

void Animator::OnUpdate() {
  // The list is emptied before anything plays, so a request is used once. Several are entered in
  // the order they were set, and the last one stays. SetTrigger has checked each name, so Find has
  // a result here.
  for (const std::string& trigger : std::exchange(triggers, {})) {
    Play(Find(&State::trigger, trigger)->name);
  }
  if (!player.IsPlaying()) return;
  player.Advance(Time::Delta(), eventRaised, completed);
  ShowClip();
  // Only a clip that ended in this very step gets past this line, and a listener that played
  // another state has already replaced it. The following state starts at 0, without the rest of
  // the step.
  if (player.IsPlaying()) return;
  const std::string& next = Find(&State::name, CurrentState())->next;
  if (!next.empty()) Play(next);
}

void Animator::CallHandlers(std::string_view event) { handlers.find(event)->second.Emit(); }

void Animator::ShowClip() {
  for (const Track& track : player.ShownClip()->tracks) {
    // Starting from the rest pose, not the object's present one, keeps frames from adding up.
    // Write then sets just the track's own property, so tracks of different kinds can share a
    // target.
    LocalPose pose = targets[track.target].rest;
    pose.Apply(track, player.ClipTime());
    Write(track, pose);
  }
}

void Animator::RestoreRestPose() {
  if (player.ShownClip() == nullptr) return;
  for (const Track& track : player.ShownClip()->tracks) Write(track, targets[track.target].rest);
}

void Animator::Write(const Track& track, const LocalPose& pose) {
  Object* object = targets[track.target].object.Get();
  if (object == nullptr) return;
  switch (track.kind) {
    case Track::Kind::Move:
      return object->SetLocalPosition(pose.position);
    case Track::Kind::Rotate:
      return object->SetRotation(pose.rotation);
    case Track::Kind::Scale:
      return object->SetLocalScale(pose.scale);
    case Track::Kind::Fade:
      return object->SetAlpha(pose.alpha);
    case Track::Kind::Swap:
      return;
  }
}

}  // namespace cw

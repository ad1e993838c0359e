/*
 * Moves a time through the current clip, and within one step raises the events passed, completes
 * rounds and goes on to queued clips. Starting or clearing a clip raises a counter, which is
 * compared around each signal; that is how Advance learns that a listener changed the clip, and
 * drops the rest of the step.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animation_clip.h"

namespace cw {

void ClipPlayer::Play(Entry entry) {
  queue.clear();
  Start(std::move(entry), 0);
}

void ClipPlayer::Queue(Entry entry) {
  queue.push_back(std::move(entry));
  if (!IsPlaying()) StartNextQueued(0);
}

void ClipPlayer::Clear() {
  ++interruptions;
  queue.clear();
  state = State::Cleared;
}

void ClipPlayer::DropClearedClip() {
  if (state == State::Cleared) current = {};
}

void ClipPlayer::Advance(float seconds, const NameSignal& eventRaised,
                         const NameSignal& completed) {
  if (!IsPlaying() || !(seconds > 0)) return;
  time += seconds;
  // A looping clip of length 1 at time 0.9, given a step of 2.5, completes three times and stands
  // at 0.4.
  while (IsPlaying() && RaiseDueEvents(eventRaised) && time >= current.clip->length) {
    const float leftover = time - current.clip->length;
    // A clip of no length cannot loop: it would never use the step up.
    if (current.loop && current.clip->length > 0) {
      time = leftover;
      nextEvent = 0;
    } else {
      state = State::Finished;
    }
    if (!Notify(completed, current.name)) return;
    // A waiting entry also ends a loop, at the close of its round.
    if (!queue.empty()) StartNextQueued(leftover);
  }
}

float ClipPlayer::ClipTime() const {
  return current.clip ? std::clamp(time, 0.f, current.clip->length) : 0;
}

void ClipPlayer::Start(Entry entry, float startTime) {
  ++interruptions;
  current = std::move(entry);
  state = State::Playing;
  // A delay makes the time negative: no event is due yet, and ClipTime shows the clip's start.
  time = startTime - current.delay;
  nextEvent = 0;
}

void ClipPlayer::StartNextQueued(float startTime) {
  Entry next = std::move(queue.front());
  queue.erase(queue.begin());
  Start(std::move(next), startTime);
}

bool ClipPlayer::RaiseDueEvents(const NameSignal& eventRaised) {
  const AnimationClip& clip = *current.clip;
  // An event placed beyond the clip's length counts as being at its end, and so comes before the
  // completion.
  while (nextEvent < clip.events.size() &&
         std::min(clip.events[nextEvent].time, clip.length) <= time) {
    if (!Notify(eventRaised, clip.events[nextEvent++].name)) return false;
  }
  return true;
}

// The name is a copy, since a listener may replace the clip that owns the original.
bool ClipPlayer::Notify(const NameSignal& signal, std::string name) {
  const unsigned before = interruptions;
  signal.Emit(name);
  return interruptions == before;
}

}  // namespace cw

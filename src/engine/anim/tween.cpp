/*
 * Moves `factor` along in real time and hands the eased result to `Apply`. In each update the
 * delay uses up the frame's time first, and `Advance` turns the rest into a step that ends, wraps
 * or turns round, depending on `mode`. The state outlasts `Stop`, so `Play` can go on from there.
 */
#include "engine/anim/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/binder.h"
#include "engine/scene/frame_time.h"

namespace cw {

void Tween::Restart() {
  reversed = false;
  ResetToBeginning();
  SetEnabled(true);
}

void Tween::Play(bool backwards) {
  reversed = backwards;
  SetEnabled(true);
}

void Tween::Finish() {
  if (!IsPlaying()) return;
  Sample(reversed ? 0 : 1);
  // Stopped before the listeners run, so that one that restarts the tween leaves it playing.
  Stop();
  waited = 0;
  finished.Emit();
}

void Tween::ResetToBeginning() {
  waited = 0;
  Sample(reversed ? 1 : 0);
}

void Tween::Sample(float value) {
  factor = std::clamp(value, 0.f, 1.f);
  const float ratio = mode == Mode::Pulse ? 1 - std::abs(2 * factor - 1) : factor;
  // A pulse at factor 0.25 has ratio 0.5, at 0.5 it has 1, and at 1 it is back at 0. The two ends
  // skip the curve, so they are hit exactly.
  Apply(ratio == 0 || ratio == 1 ? ratio : Eased(ease, ratio));
}

void Tween::Bind(Binder& bind) {
  bind.Value("duration", duration);
  bind.Value("delay", delay);
  BindEase(bind, "ease", ease);
  bind.Enum("mode", mode,
            {{"once", Mode::Once},
             {"loop", Mode::Loop},
             {"ping-pong", Mode::PingPong},
             {"pulse", Mode::Pulse}});
  bind.Event("finished", finished);
  if (bool play = true; bind.Value("play", play)) SetEnabled(play);
}

void Tween::Launch(float seconds, Ease curve, Action onFinished) {
  duration = seconds;
  delay = 0;
  ease = curve;
  mode = Mode::Once;
  finished.Set(std::move(onFinished));
  Restart();
  if (seconds <= 0) Finish();
}

void Tween::OnUpdate() {
  // With 0.1 s of delay left and a frame of 0.25 s, 0.1 goes to waiting and 0.15 to the motion.
  const float waiting = std::clamp(delay - waited, 0.f, Time::RealDelta());
  waited += waiting;
  if (waiting < Time::RealDelta()) Advance(Time::RealDelta() - waiting);
}

void Tween::Advance(float seconds) {
  if (duration <= 0) return Finish();
  float travelled = (reversed ? 1 - factor : factor) + seconds / duration;
  if (travelled >= 1) {
    if (mode == Mode::Once || mode == Mode::Pulse) return Finish();
    // A long frame can pass several ends: 1.25 turns round once and leaves 0.25 of the way back,
    // while 2.25 turns twice and keeps its direction.
    if (mode == Mode::PingPong && std::fmod(travelled, 2.f) >= 1) reversed = !reversed;
    travelled = std::fmod(travelled, 1.f);
  }
  Sample(reversed ? 1 - travelled : travelled);
}

void BindEase(Binder& bind, std::string_view attribute, Ease& ease) {
  std::string name;
  if (!bind.Value(attribute, name)) return;
  const auto parsed = ParseEase(name);
  if (!parsed) return bind.Error("unknown ease " + name);
  ease = *parsed;
}

}  // namespace cw

/*
 * Holds one clock per run, which Advance moves by a frame and the getters read.
 */
#include "engine/scene/frame_time.h"

#include "engine/base/per_run.h"

namespace cw {
namespace {

struct FrameClock {
  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  std::int64_t frame = 0;
};

FrameClock& State() { return PerRun<FrameClock>(); }

}  // namespace

float Time::Delta() { return State().delta; }
float Time::RealDelta() { return State().realDelta; }
double Time::Now() { return State().now; }
double Time::RealNow() { return State().realNow; }
std::int64_t Time::Frame() { return State().frame; }
float Time::Scale() { return State().scale; }
// Takes effect at the next Advance; the current delta stays as it is.
void Time::SetScale(float scale) { State().scale = scale; }

void Time::Advance(float seconds) {
  FrameClock& clock = State();
  clock.realDelta = seconds;
  // At scale 0.5, a step of 0.1 gives a delta of 0.05, while realDelta stays 0.1.
  clock.delta = seconds * clock.scale;
  clock.realNow += clock.realDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace cw

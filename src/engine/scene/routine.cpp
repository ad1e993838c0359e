/*
 * Runs coroutines that pause on a Wait or on one another. A RunningRoutine owns the outermost
 * frame and records the innermost paused one with its Wait; once IsOver answers true, Resume can
 * continue from there.
 */
#include "engine/scene/routine.h"

#include "engine/scene/frame_time.h"

namespace cw {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr double kTolerance = 1e-5;

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) const noexcept {
  if (frame.promise().caller) return frame.promise().caller;
  // The outermost routine has no caller: its handle expires, and the no-op coroutine returns
  // control to whoever called Resume.
  frame.promise().running->Stop();
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame.promise().caller = caller;
  // The nested frame shares the caller's RunningRoutine, so a Wait inside it pauses the whole
  // chain. Returning the frame starts it at once.
  frame.promise().running = caller.promise().running;
  return frame;
}

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : kind(kind),
      deadline(deadline),
      condition(std::move(condition)),
      beganInFrame(Time::Frame()) {}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.paused = frame;
  running.wait = std::move(*this);
}

bool Wait::IsOver(bool atEndOfFrame) const {
  // End-of-frame waits pass just in the end-of-frame check, and the other kinds just outside it.
  if (atEndOfFrame || kind == Kind::EndOfFrame) return atEndOfFrame && kind == Kind::EndOfFrame;
  // Even Seconds(0) therefore lasts until the frame number changes.
  if (Time::Frame() == beganInFrame) return false;
  if (kind == Kind::Condition) return condition();
  return (kind == Kind::GameTime ? Time::Now() : Time::RealNow()) + kTolerance >= deadline;
}

Wait NextFrame() { return Wait(); }
Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
Wait Seconds(float seconds) { return Wait(Wait::Kind::GameTime, Time::Now() + seconds); }
Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealTime, Time::RealNow() + seconds); }

RunningRoutine::RunningRoutine(Routine routine)
    : routine(std::move(routine)), paused(this->routine.frame) {
  // The promise keeps this address, so the object must not move.
  this->routine.frame.promise().running = this;
}

void RunningRoutine::Resume() { paused.resume(); }

}  // namespace cw

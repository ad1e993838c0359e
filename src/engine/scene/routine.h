#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/handle.h"

namespace cw {

class RunningRoutine;

/// Work that reads from top to bottom and pauses with `co_await`, on a `Wait` or on another
/// routine. `Component::StartRoutine` runs it.
///
/// Take parameters by value. GCC 12 destroys twice an aggregate temporary of a `co_await`
/// expression, once at an address where it never lived: a lambda that captures by value, or a
/// braced `Type{...}`, whether it goes to `Until` or to a nested routine. Give it a name first.
/// `Until` refuses one at compile time, and `scripts/check-awaits` finds the others.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame) frame.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

/// What a routine pauses for. Made by the functions below.
class [[nodiscard]] Wait {
 public:
  enum class Kind { GameTime, RealTime, EndOfFrame, Condition };

  explicit Wait(Kind kind = Kind::GameTime, double deadline = 0,
                std::function<bool()> condition = nullptr);

  bool await_ready() const { return kind == Kind::Condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

  bool IsOver(bool atEndOfFrame) const;

 private:
  Kind kind;
  double deadline;
  std::function<bool()> condition;
  std::int64_t beganInFrame;
};

Wait NextFrame();
Wait EndOfFrame();
/// Scaled time. Always lasts at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// What `co_await Until(...)` may take in place: a named condition, or one that owns nothing
/// (a lambda that captures by reference). See `Routine`.
template <class Condition>
concept SafeInPlace = std::is_lvalue_reference_v<Condition> ||
    std::is_trivially_destructible_v<std::remove_cvref_t<Condition>>;

/// Tested once a frame. Does not pause when the condition already holds.
template <class Condition>
requires SafeInPlace<Condition> Wait Until(Condition&& condition) {
  return Wait(Wait::Kind::Condition, 0, std::function<bool()>(std::forward<Condition>(condition)));
}

/// A started routine. A handle to it is true until it ends or is stopped.
class RunningRoutine : public Tracked {
 public:
  explicit RunningRoutine(Routine routine);

  /// A routine that stops itself runs on to its next pause.
  void Stop() { Expire(); }

 private:
  friend class Component;
  friend class Wait;
  friend class World;

  void Resume();

  Routine routine;
  std::coroutine_handle<> paused;
  Wait wait;
};

using RoutineHandle = Handle<RunningRoutine>;

}  // namespace cw

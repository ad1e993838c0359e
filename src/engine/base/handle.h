#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace cw {

/// Tells whether something is still alive, and outlives it. Cheap to copy; one thread only.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime& other) : cell(other.cell) {
    if (cell != nullptr) ++cell->watchers;
  }
  Lifetime(Lifetime&& other) noexcept : cell(std::exchange(other.cell, nullptr)) {}
  Lifetime& operator=(Lifetime other) noexcept {
    std::swap(cell, other.cell);
    return *this;
  }
  ~Lifetime() {
    if (cell != nullptr) Release();
  }

  bool IsAlive() const { return cell != nullptr && cell->alive; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;

  struct Cell {
    int watchers = 1;
    bool alive = true;
  };

  void Release();

  Cell* cell = nullptr;
};

/// The base of whatever a `Handle` can point to, or a subscription can be tied to.
/// A copy is a new individual: handles keep pointing to the one they were taken from.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked& /*other*/) : Tracked() {}
  Tracked& operator=(const Tracked& /*other*/) { return *this; }

  const Lifetime& Life() const { return life; }

 protected:
  ~Tracked() { Expire(); }

  /// Empties every handle now, for an object whose memory is freed later.
  void Expire() { life.cell->alive = false; }

 private:
  Lifetime life;
};

[[noreturn]] void FailEmptyHandle();

/// A reference that does not own, and tests false once its object is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target(target) {
    if (target != nullptr) life = target->Life();
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(other.Get()) {}

  T* Get() const { return life.IsAlive() ? target : nullptr; }
  explicit operator bool() const { return life.IsAlive(); }

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!life.IsAlive()) FailEmptyHandle();
    return *target;
  }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target = nullptr;
  Lifetime life;
};

/// Wraps a completion so that it does nothing once `owner` is gone.
template <class Fn>
auto WhileAlive(const Tracked* owner, Fn fn) {
  return [ life = owner->Life(), fn = std::move(fn) ]<class... Args>(
      Args && ... args) mutable requires std::invocable<Fn&, Args...> {
    if (life.IsAlive()) fn(std::forward<Args>(args)...);
  };
}

}  // namespace cw

#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/handle.h"

namespace cw {

using Action = std::function<void()>;

template <class T>
concept Method = std::is_member_function_pointer_v<T>;

/// What every `Signal` shares, whatever its arguments.
class SignalBase {
 public:
  /// Drops every listener of `owner`.
  void Disconnect(const Tracked* owner);
  template <Method M>
  void Disconnect(const Tracked* owner, M method) {
    Remove(owner, IdOf(method));
  }
  template <Method M>
  bool Contains(const Tracked* owner, M method) const {
    return Has(owner, IdOf(method));
  }

  void Clear();
  bool IsEmpty() const;

 protected:
  using MethodId = std::array<std::byte, 2 * sizeof(void*)>;

  struct Listener {
    bool IsLive() const { return connected && (!hasOwner || owner.IsAlive()); }

    Lifetime owner;
    MethodId method{};
    bool hasOwner = false;
    bool connected = true;
  };
  using Listeners = std::vector<std::shared_ptr<Listener>>;

  SignalBase() = default;
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = default;
  ~SignalBase() = default;

  template <Method M>
  static MethodId IdOf(M method) {
    static_assert(sizeof(M) == sizeof(MethodId));
    MethodId id;
    std::memcpy(id.data(), &method, sizeof method);
    return id;
  }

  void Add(std::shared_ptr<Listener> listener, const Tracked* owner, MethodId method);
  bool Has(const Tracked* owner, MethodId method) const;
  void Remove(const Tracked* owner, MethodId method);

  /// Replaced, never edited, so that a running call keeps the list it began with.
  std::shared_ptr<const Listeners> listeners;
};

/// A list of listeners, called at once and in the order they were connected.
///
/// A listener ends with its owner. During a call the list may change, or be destroyed: whoever is
/// removed is not called any more, and whoever is added waits for the next call. A listener may
/// take the signal's arguments, or none.
template <class... Args>
class Signal : public SignalBase {
 public:
  /// Connecting the same method of the same object again changes nothing.
  template <class Owner, Method M>
  void Connect(Owner* owner, M method) {
    if (Contains(owner, method)) return;
    Add(Wrap(std::bind_front(method, owner)), owner, IdOf(method));
  }

  template <class Fn>
  requires(!Method<Fn>) void Connect(const Tracked* owner, Fn fn) {
    Add(Wrap(std::move(fn)), owner, {});
  }

  /// For a listener that captures values only, and so needs no owner.
  template <class Fn>
  void Connect(Fn fn) {
    Add(Wrap(std::move(fn)), nullptr, {});
  }

  /// Replaces every listener by this one.
  template <class... Target>
  void Set(Target&&... target) {
    Clear();
    Connect(std::forward<Target>(target)...);
  }

  void Emit(Args... args) const {
    const auto called = listeners;
    if (!called) return;
    for (const auto& listener : *called) {
      if (listener->IsLive()) static_cast<Slot&>(*listener).call(args...);
    }
  }

 private:
  struct Slot : Listener {
    std::function<void(Args...)> call;
  };

  template <class Fn>
  static std::shared_ptr<Slot> Wrap(Fn fn) {
    auto slot = std::make_shared<Slot>();
    if constexpr (std::invocable<Fn&, Args...>) {
      slot->call = std::move(fn);
    } else {
      slot->call = [fn = std::move(fn)](Args...) mutable { fn(); };
    }
    if (!slot->call) slot->connected = false;
    return slot;
  }
};

}  // namespace cw

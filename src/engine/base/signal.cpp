/*
 * Maintains a signal's listener list while calls may still be walking it. Adding builds a new
 * list, so a running call does not see the newcomer. Removing only marks the listener, which old
 * and new lists share, so a running call skips it. Marked listeners, and those whose owner is
 * gone, are swept out at the next `Add`.
 */
#include "engine/base/signal.h"

#include <algorithm>

namespace cw {

void SignalBase::Add(std::shared_ptr<Listener> listener, const Tracked* owner, MethodId method) {
  listener->hasOwner = owner != nullptr;
  if (owner != nullptr) listener->owner = owner->Life();
  listener->method = method;

  auto next = std::make_shared<Listeners>();
  if (listeners) {
    for (const auto& kept : *listeners) {
      if (kept->IsLive()) next->push_back(kept);
    }
  }
  next->push_back(std::move(listener));
  listeners = std::move(next);
}

bool SignalBase::Has(const Tracked* owner, MethodId method) const {
  return listeners && std::ranges::any_of(*listeners, [&](const auto& listener) {
           return listener->IsLive() && listener->owner == owner->Life() &&
                  listener->method == method;
         });
}

void SignalBase::Remove(const Tracked* owner, MethodId method) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    if (listener->owner == owner->Life() && listener->method == method) listener->connected = false;
  }
}

void SignalBase::Disconnect(const Tracked* owner) {
  if (!listeners) return;
  for (const auto& listener : *listeners) {
    // A listener without an owner holds an empty lifetime, which equals no owner's, so it stays
    // connected.
    if (listener->owner == owner->Life()) listener->connected = false;
  }
}

void SignalBase::Clear() {
  const auto dropped = std::exchange(listeners, nullptr);
  if (!dropped) return;
  // A running call holds its own pointer to the list, so dropping ours would not stop it; the
  // marks do.
  for (const auto& listener : *dropped) listener->connected = false;
}

bool SignalBase::IsEmpty() const {
  return !listeners ||
         std::ranges::none_of(*listeners, [](const auto& listener) { return listener->IsLive(); });
}

}  // namespace cw

#pragma once

#include <deque>
#include <vector>

#include "engine/base/handle.h"

namespace cw {

/// Short-lived objects that are kept for reuse. The scene owns them, so any may vanish with its
/// parent; the pool then forgets it.
template <class T>
class Pool {
 public:
  /// The one that has been idle longest, or else what `make` gives, which may be null.
  template <class Make>
  T* Take(Make make) {
    std::erase_if(active, [](const Handle<T>& item) { return !item; });
    T* item = nullptr;
    for (; item == nullptr && !idle.empty(); idle.pop_front()) item = idle.front().Get();
    if (item == nullptr) item = make();
    if (item != nullptr) active.emplace_back(item);
    return item;
  }

  /// Ignores one that is not in use.
  void Return(T& item) {
    if (std::erase(active, &item) > 0) idle.emplace_back(&item);
  }

  /// Destroys nothing.
  void Forget() {
    active.clear();
    idle.clear();
  }

  /// Visits those in use, in the order they were taken. `visit` may take and return.
  template <class Visit>
  void ForEachActive(Visit visit) {
    for (const Handle<T>& item : std::vector(active)) {
      if (item) visit(*item);
    }
  }

 private:
  std::vector<Handle<T>> active;
  std::deque<Handle<T>> idle;
};

}  // namespace cw

#pragma once

#include <utility>

#include "engine/base/signal.h"

namespace cw {

/// A value that announces every assignment, also of the same value.
template <class T>
class PropertyNotification {
 public:
  const T& Value() const { return data; }
  void SetValue(T value) {
    data = std::move(value);
    NotificationAll();
  }

  void NotificationAll() const { Changed.Emit(data); }
  void RemoveAll() { Changed.Clear(); }

  Signal<T> Changed;

 private:
  T data{};
};

}  // namespace cw

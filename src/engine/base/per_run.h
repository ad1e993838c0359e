#pragma once

namespace cw {

namespace detail {
void AtEndOfRun(void (*release)());
}

/// The one `T` of this run of the game, made on first use.
///
/// Whatever would be a mutable static lives here instead, so that `EndRun` can forget it all and
/// a fresh game can boot in the same process.
template <class T>
T& PerRun() {
  static T* instance = nullptr;
  if (instance == nullptr) [[unlikely]] {
    instance = new T();
    detail::AtEndOfRun([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

/// Destroys every `PerRun` object, the youngest first.
void EndRun();

}  // namespace cw

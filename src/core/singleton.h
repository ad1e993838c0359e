#pragma once

#include <memory>
#include <type_traits>

#include "engine/base/per_run.h"

namespace cw {

class ISingleton {
 public:
  /// Runs once on an instance that was made on request.
  virtual void OnSingletonInit() {}

 protected:
  ~ISingleton() = default;
};

/// Makes single instances. A class keeps its constructor private and befriends this one.
class SingletonCreator {
 public:
  template <class T>
  static std::unique_ptr<T> CreateSingleton() {
    static_assert(!std::is_default_constructible_v<T>, "a singleton's constructor is not public");
    std::unique_ptr<T> instance(new T());
    instance->OnSingletonInit();
    return instance;
  }
};

/// The base of a plain class that has one instance for the run, made on first request.
template <class T>
class Singleton : public ISingleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() = default;

  static T& Instance() {
    auto& instance = PerRun<Slot>().instance;
    if (!instance) instance = SingletonCreator::CreateSingleton<T>();
    return *instance;
  }
  /// Destroys the instance; the next request makes another.
  static void Dispose() { PerRun<Slot>().instance.reset(); }

 protected:
  Singleton() = default;

 private:
  struct Slot {
    std::unique_ptr<T> instance;
  };
};

}  // namespace cw

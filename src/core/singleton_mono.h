#pragma once

#include <typeinfo>

#include "core/singleton.h"
#include "engine/base/handle.h"
#include "engine/base/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace cw {

/// An empty object that survives scene loads, named "[Singleton]" and the type's name.
Object& CreateSingletonObject(const std::type_info& type);

/// The base of a component that has one instance: the one in the scene, or else a new one.
template <class T>
class SingletonMono : public Component, public ISingleton {
 public:
  static T& Instance() {
    Handle<T>& instance = PerRun<Slot>().instance;
    if (!instance) instance = World::Current().Find<T>();
    if (!instance) {
      instance = &CreateSingletonObject(typeid(T)).template Add<T>();
      instance->OnSingletonInit();
    }
    return *instance;
  }

 private:
  struct Slot {
    Handle<T> instance;
  };
};

}  // namespace cw

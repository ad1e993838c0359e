#pragma once

#include "floor/scene_object.h"

namespace cw {

/// The base of a floor object that is stepped by its owner instead of by the world.
class BaseManager : public SceneObject {
 public:
  virtual void Init() {}
  virtual void OnUpdateActor(float /*dt*/) {}
};

}  // namespace cw

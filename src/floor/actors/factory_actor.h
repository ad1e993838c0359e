#pragma once

#include "floor/scene_object.h"

namespace cw {

/// Marks an object of the floor as a worker. It has no behaviour of its own.
class FactoryActor : public SceneObject {};

}  // namespace cw

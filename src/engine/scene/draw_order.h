#pragma once

#include <vector>

#include "engine/scene/drawable.h"

namespace cw {

class Collider;

template <class T>
struct Placed {
  T* component = nullptr;
  DrawState state;
};

/// Every live drawable that is not wholly transparent, back to front: the floor, then the UI.
std::vector<Placed<Drawable>> CollectDrawables();

/// Every live collider, in the same order.
std::vector<Placed<Collider>> CollectColliders();

}  // namespace cw

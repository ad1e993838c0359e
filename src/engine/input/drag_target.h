#pragma once

#include "engine/base/geometry.h"

namespace cw {

/// A component that takes the drags and wheel turns which begin on or beneath its object. They
/// reach it through `Component::OnPointer`.
class DragTarget {
 public:
  /// `direction` is the way the finger has come since the press.
  virtual bool TakesDrag(Vec2 direction) const = 0;
  virtual bool TakesWheel() const { return false; }
  /// A finger came down. True if that stopped a fast motion, and so was not meant as a tap.
  virtual bool Catch() { return false; }

 protected:
  ~DragTarget() = default;
};

}  // namespace cw

#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/sorting.h"

namespace cw {

class Canvas;

struct DrawState {
  /// From the object's design pixels to screen points; y is up in both.
  Affine toScreen;
  /// The product of the alphas of the object and its ancestors.
  float alpha = 1;
  /// In screen points. Already applied to the canvas; given so that hidden work can be skipped.
  Rect clip = kScreenRect;
};

/// The base of sprites, labels, rigs and particles.
class Drawable : public Sorted {
 public:
  virtual void Draw(Canvas& canvas, const DrawState& state) = 0;

  /// Multiplies the drawable's own colours; the children are not affected.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  /// Also reads `color`.
  void Bind(Binder& bind) override;

 private:
  Color tint;
};

}  // namespace cw

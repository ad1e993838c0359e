#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/screen.h"
#include "engine/scene/sorting.h"

namespace cw {

class Canvas;
struct Paint;

struct DrawState {
  /// From the object's design pixels to screen points; y is up in both.
  Affine toScreen;
  /// The product of the alphas of the object and its ancestors.
  float alpha = 1;
  /// In screen points. Already applied to the canvas; given so that hidden work can be skipped.
  Rect clip = Screen::Current().Bounds();
};

/// The band of light that every shining drawable shares.
struct Shine {
  static Shine& Current();

  /// How far it has crossed, from 0 to 1.
  float location = 0;
};

/// The base of sprites, labels, rigs and particles.
class Drawable : public Sorted {
 public:
  virtual void Draw(Canvas& canvas, const DrawState& state) = 0;

  /// Multiplies the drawable's own colours; the children are not affected.
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  bool IsGrey() const { return grey; }
  void SetGrey(bool value) { grey = value; }
  bool IsShining() const { return shining; }
  void SetShining(bool value) { shining = value; }

  /// Also reads `color`, `grey` and `shining`.
  void Bind(Binder& bind) override;

 protected:
  /// The tint, grey and shine, faded by the object's alpha.
  Paint PaintFor(const DrawState& state) const;

 private:
  Color tint;
  bool grey = false;
  bool shining = false;
};

}  // namespace cw

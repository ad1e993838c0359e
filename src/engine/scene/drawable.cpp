/*
 * Binds the look that drawables share and turns it into a Paint.
 */
#include "engine/scene/drawable.h"

#include "engine/base/per_run.h"
#include "engine/render/canvas.h"
#include "engine/scene/binder.h"

namespace cw {

Shine& Shine::Current() { return PerRun<Shine>(); }

void Drawable::Bind(Binder& bind) {
  Sorted::Bind(bind);
  bind.Value("color", tint);
  bind.Value("grey", grey);
  bind.Value("shining", shining);
}

Paint Drawable::PaintFor(const DrawState& state) const {
  // A tint alpha of 0.5 under a state alpha of 0.5 paints at 0.25.
  Paint paint{.tint = tint.WithAlpha(tint.a * state.alpha), .grey = grey};
  if (shining) paint.shine = Shine::Current().location;
  return paint;
}

}  // namespace cw

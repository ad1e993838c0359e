/*
 * Clears the canvas, then has each collected drawable draw itself in turn under its own clip.
 */
#include "engine/render/draw_scene.h"

#include "engine/render/canvas.h"
#include "engine/scene/camera.h"
#include "engine/scene/draw_order.h"

namespace cw {

void DrawScene(Canvas& canvas) {
  const Camera* camera = Camera::Main();
  canvas.Clear(camera != nullptr ? camera->BackgroundColor() : kBlack);
  for (const auto& [drawable, state] : CollectDrawables()) {
    canvas.SetClip(state.clip);
    drawable->Draw(canvas, state);
  }
  // Otherwise the last drawable's clip would limit whatever is drawn next.
  canvas.SetClip(Screen::Current().Bounds());
}

}  // namespace cw

#pragma once

#include "engine/base/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_history.h"
#include "engine/scene/drawable.h"

namespace cw {

/// The drawable drawn alone on black, in a frame of the design screen's size: anew, or, given a
/// history, as the window draws, only where it may differ from the history's last frame.
inline Bitmap DrawnAlone(Drawable& drawable, const DrawState& state,
                         FrameHistory* history = nullptr) {
  Bitmap frame(750, 1334);
  const auto draw = [&](Canvas& canvas) {
    canvas.Clear(kBlack);
    drawable.Draw(canvas, state);
  };
  if (history == nullptr) {
    Canvas canvas(frame);
    draw(canvas);
  } else {
    Canvas canvas(frame, *history);
    draw(canvas);
    canvas.Finish();
  }
  return frame;
}

}  // namespace cw

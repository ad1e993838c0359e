/*
 * Fits the design's shape into a display and signals when the result differs.
 */
#include "engine/base/screen.h"

#include "engine/base/per_run.h"

namespace cw {

Screen& Screen::Current() { return PerRun<Screen>(); }

void Screen::Fit(Vec2 displayPixels, std::optional<Rect> safe) {
  const Vec2 pixelsBefore = pixels;
  const Vec2 sizeBefore = size;
  const Rect safeBefore = safeArea;
  if (displayPixels.x <= 0 || displayPixels.y <= 0) displayPixels = kDesignSize;
  // Compares the two aspect ratios without dividing. A display of 2000 by 1334 is wider than the
  // design, so the game gets 750 by 1334 of it.
  if (displayPixels.x * kDesignSize.y > displayPixels.y * kDesignSize.x) {
    pixels = {displayPixels.y * kDesignSize.x / kDesignSize.y, displayPixels.y};
    size = kDesignSize;
  } else {
    pixels = displayPixels;
    // A display of 1000 by 2000 gives a size of 750 by 1500.
    size = {kDesignSize.x, kDesignSize.x * displayPixels.y / displayPixels.x};
  }
  safeArea = safe.value_or(Rect{{}, pixels});
  if (pixels != pixelsBefore || size != sizeBefore || safeArea != safeBefore) {
    resized.Emit();
  }
}

}  // namespace cw

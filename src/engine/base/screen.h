#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace cw {

/// The screen that the game fills: the window's drawable area, or the size the driver is given.
///
/// The game lays itself out in design pixels, 750 to the screen's width, so a screen taller than
/// the design's 750:1334 is more design pixels high. A wider one is drawn at the design's shape,
/// with bands at its sides. Screen points run from the bottom left corner, y up.
class Screen {
 public:
  static constexpr Vec2 kDesignSize{750, 1334};

  static Screen& Current();

  /// The part of the display that the game is drawn on, in the display's pixels.
  Vec2 Pixels() const { return pixels; }
  /// In design pixels: 750 wide, and at least 1334 high.
  Vec2 Size() const { return size; }
  Rect Bounds() const { return {{}, size}; }
  /// What no notch or rounded corner covers, in pixels from the bottom left corner. It may be
  /// anything a device reports, even nonsense; the whole screen unless set.
  Rect SafeArea() const { return safeArea; }

  /// Fits the game into a display area of this many pixels; the safe area becomes all of it.
  void Fit(Vec2 displayPixels) { Fit(displayPixels, std::nullopt); }
  /// Fits the game, with a safe area in the display's pixels.
  void Fit(Vec2 displayPixels, std::optional<Rect> safe);
  void SetSafeArea(Rect area) { safeArea = area; }

  /// After each change of size.
  Signal<> resized;

 private:
  Vec2 pixels = kDesignSize;
  Vec2 size = kDesignSize;
  Rect safeArea{{}, kDesignSize};
};

}  // namespace cw

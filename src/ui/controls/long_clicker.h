#pragma once

#include <optional>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"

namespace cw {

/// Recognises a press that is held still. Its owner passes on its presses and its frames.
class LongClicker {
 public:
  explicit LongClicker(bool enable) : isLongClickEnabled(enable) {}

  void OnPress(bool pressed);
  /// Judges a press once, half a second of real time after it began.
  void UpdateLongClick();
  /// The current or last press was a long click, so the owner should ignore its click.
  bool is_long_click_handled() const { return isLongClickEnabled && longClickHandled; }

  Action onLongClickHandler;

 private:
  bool isLongClickEnabled;
  bool longClickHandled = false;
  std::optional<double> pressStartTime;
  Vec2 pressStartPos;
};

}  // namespace cw

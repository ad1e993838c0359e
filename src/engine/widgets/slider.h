#pragma once

#include "engine/input/drag_target.h"
#include "engine/widgets/progress_bar.h"

namespace cw {

/// A bar that the player sets by pressing or dragging.
class Slider : public ProgressBar, public DragTarget {
 public:
  bool TakesDrag(Vec2 /*direction*/) const override { return true; }
  void OnPointer(const PointerEvent& event) override;
};

}  // namespace cw

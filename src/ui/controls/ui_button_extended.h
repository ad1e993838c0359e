#pragma once

#include "engine/widgets/button.h"

namespace cw {

/// A button that reports press, release, drag-off and hover besides the click. Every `Button`
/// does: see its `onPress`, `onRelease`, `onDragOut`, `onHover` and `onHoverOut`.
using UIButtonExtended = Button;

}  // namespace cw

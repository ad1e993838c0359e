/*
 * Feeds the base list's wrap pass with limits taken from the data count.
 */
#include "ui/lists/ui_custom_wrap_content.h"

#include "engine/scene/registry.h"

namespace cw {

CW_COMPONENT(UICustomWrapContent);

void UICustomWrapContent::CustomWrapContent(bool is_remove) {
  Wrap({.lastToMoveTo = IsHorizontal() ? data_count - 1 : maxIndex,
        .catchesUp = fix_big_scroll_bug,
        .refreshes = is_remove,
        .lastToShow = data_count - 1});
}

void UICustomWrapContent::RefreshCurrent() {
  // Puts the slots back on the first items; the pass below then carries them to where the view
  // stands.
  SortBasedOnScrollMovement();
  CustomWrapContent(/*is_remove=*/true);
}

}  // namespace cw

#pragma once

#include "ui/lists/recycled_list.h"

namespace cw {

/// A recycled list that keeps up with big jumps, knows where its data ends, and can refill its
/// slots where the view stands.
class UICustomWrapContent : public RecycledList {
 public:
  void WrapContent() override { CustomWrapContent(/*is_remove=*/false); }
  /// With `is_remove` the slots that need not move are refilled too.
  virtual void CustomWrapContent(bool is_remove);
  void RefreshCurrent();

  int data_count = 0;
  bool fix_big_scroll_bug = true;
};

}  // namespace cw

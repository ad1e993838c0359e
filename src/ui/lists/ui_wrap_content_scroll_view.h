#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class ProgressBar;
class RecycledList;
class ScrollView;

/// Beside the scroll view of a recycled list: keeps its scroll bar, which measures all of the data
/// rather than the few slots.
class UIWrapContentScrollView : public Component {
 public:
  /// Eases the view by `delta` steps: up for a positive one, or in a row rightwards.
  static void Scroll(ScrollView& view, float delta);

  /// The window at the start of the list, extended to the length of the data.
  Rect wrapBounds() const;
  /// Sets the bar to the share of the way that is scrolled.
  void UpdateScrollbars();

  /// Reads `scroll-bar`: the reference of a bar.
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Handle<ScrollView> view;
  Handle<RecycledList> wrapContent;
  Handle<ProgressBar> scrollBar;
};

}  // namespace cw

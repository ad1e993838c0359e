/*
 * Works out how far the view has scrolled through the whole data and writes that share to the bar
 * whenever the view moves. The data's length comes from the recycled list's index limits and item
 * size, so these must be up to date before UpdateScrollbars is called.
 */
#include "ui/lists/ui_wrap_content_scroll_view.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/widgets/progress_bar.h"
#include "engine/widgets/scroll_view.h"
#include "ui/lists/recycled_list.h"

namespace cw {
namespace {

constexpr float kPixelsPerStep = 60;

}  // namespace

CW_COMPONENT(UIWrapContentScrollView);

void UIWrapContentScrollView::Scroll(ScrollView& view, float delta) {
  view.SpringTo(view.Position() - Vec2{delta, delta} * kPixelsPerStep);
}

Rect UIWrapContentScrollView::wrapBounds() const {
  Rect bounds = Owner().LocalRect();
  if (!wrapContent) return bounds;
  // Both limits are items themselves: -9 to 0 with items of 100 makes 10 items and a length of
  // 1000.
  const float length = (wrapContent->maxIndex - wrapContent->minIndex + 1) * wrapContent->itemSize;
  if (wrapContent->IsHorizontal()) {
    bounds.max.x = std::max(bounds.max.x, bounds.min.x + length);
  } else {
    bounds.min.y = std::min(bounds.min.y, bounds.max.y - length);
  }
  return bounds;
}

void UIWrapContentScrollView::UpdateScrollbars() {
  if (!view || !scrollBar) return;
  const Vec2 hidden = wrapBounds().Size() - Owner().Size();
  const float way = view->IsHorizontal() ? hidden.x : hidden.y;
  const float scrolled = view->IsHorizontal() ? -view->Position().x : view->Position().y;
  // Data of 1000 in a window of 400 leaves a way of 600, so 150 scrolled gives 0.25. Data that
  // fits leaves no way, and the check avoids dividing by zero.
  scrollBar->SetValue(way > 0 ? scrolled / way : 0);
}

void UIWrapContentScrollView::Bind(Binder& bind) {
  if (std::string name; bind.Value("scroll-bar", name)) bind.Ref(name, scrollBar);
}

void UIWrapContentScrollView::OnCreate() {
  view = Owner().Get<ScrollView>();
  wrapContent = Owner().GetInChildren<RecycledList>(Search::All);
  if (view) view->onMoved.Connect(this, &UIWrapContentScrollView::UpdateScrollbars);
}

}  // namespace cw

/*
 * Lays out the pages of a swiped tab and ties each page dot to the page at the same position.
 */
#include "shop/tabs/popup_shop_page_nested_tap.h"

#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "ui/controls/button_page_dot.h"

namespace cw {

CW_COMPONENT(PopupShopPageNestedTap);

void PopupShopPageNestedTap::Bind(Binder& bind) {
  PopupShopBaseNestedTap::Bind(bind);
  bind.Ref("scrollView", scrollView);
  bind.Ref("ContentParentGrid", ContentParentGrid);
  bind.Refs("pageDot", pageDots);
}

void PopupShopPageNestedTap::ShowFirstPage() {
  ContentParentGrid->Reposition();
  scrollView->ResetPosition();
}

void PopupShopPageNestedTap::OnPageChanged(ButtonPageDot& sender) {
  // With three dots and the second as sender, the view springs to page 1, and dots 0 and 2 are
  // disabled.
  for (int page = 0; page < std::ssize(pageDots); ++page) {
    if (pageDots[page].Get() == &sender) {
      scrollView->SpringToPage(page);
    } else {
      pageDots[page]->DisableButton();
    }
  }
}

}  // namespace cw

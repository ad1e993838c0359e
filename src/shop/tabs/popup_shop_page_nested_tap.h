#pragma once

#include <string_view>
#include <vector>

#include "shop/tabs/popup_shop_base_nested_tap.h"
#include "ui/ui_helper.h"

namespace cw {

class ButtonPageDot;
class Layout;
class ScrollView;

/// The package tab: pages of 640 by 920 that are swiped sideways. The next one peeps in.
class PopupShopPageNestedTap : public PopupShopBaseNestedTap {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/PageTab";

  /// Appends a page, and gives the component on its root.
  template <class Page>
  Page* AddPage(std::string_view pageTemplate) {
    return UIHelper::AddChild<Page>(&ContentParent(), pageTemplate);
  }
  /// Lays the pages out, once they are all there.
  void ShowFirstPage();
  void OnPageChanged(ButtonPageDot& sender);

  void Bind(Binder& bind) override;

 private:
  Handle<ScrollView> scrollView;
  Handle<Layout> ContentParentGrid;
  std::vector<Handle<ButtonPageDot>> pageDots;
};

}  // namespace cw

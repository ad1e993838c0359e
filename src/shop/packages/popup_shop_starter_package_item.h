#pragma once

#include <string_view>

#include "shop/cells/popup_shop_base_item.h"

namespace cw {

class PackageComponent;

/// The running offer as the first page of the shop's package tab.
class PopupShopStarterPackageItem : public PopupShopBaseItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/StarterPackagePage";

  using PopupShopBaseItem::Init;
  /// Fills the page; the shop closes when the offer ends or is bought.
  void Init();

  void Bind(Binder& bind) override;

 private:
  Handle<PackageComponent> component;
};

}  // namespace cw

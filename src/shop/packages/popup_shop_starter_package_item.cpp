/*
 * Fills the shop's page through its PackageComponent and passes the component's close call on to
 * the whole shop.
 */
#include "shop/packages/popup_shop_starter_package_item.h"

#include "engine/scene/scene.h"
#include "shop/packages/package_component.h"
#include "shop/popup_shop.h"

namespace cw {

CW_COMPONENT(PopupShopStarterPackageItem);

void PopupShopStarterPackageItem::Bind(Binder& bind) {
  PopupShopBaseItem::Bind(bind);
  bind.Ref("component", component);
}

void PopupShopStarterPackageItem::Init() {
  component->SetData(true);
  component->OnClose = [] {
    // Looked up at the time of the call, when the shop may be gone.
    if (PopupShop* shop = PopupShop::Current()) shop->OnClickClose();
  };
}

}  // namespace cw

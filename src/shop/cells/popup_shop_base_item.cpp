/*
 * Creates a shop cell from a template and passes it its row straight away; when the template gives
 * no cell, nothing is drawn and null goes back.
 */
#include "shop/cells/popup_shop_base_item.h"

#include "engine/scene/scene.h"
#include "ui/ui_helper.h"

namespace cw {

PopupShopBaseItem* PopupShopBaseItem::CreateItem(Object& parent, std::string_view path,
                                                 const ShopRow* row) {
  auto* cell = UIHelper::AddChild<PopupShopBaseItem>(&parent, path);
  if (cell != nullptr) cell->Init(row);
  return cell;
}

void PopupShopBaseItem::Bind(Binder& bind) {
  bind.Click("OnClickBuy", &PopupShopBaseItem::OnClickBuy);
}

}  // namespace cw

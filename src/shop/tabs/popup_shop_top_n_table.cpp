/*
 * Gives the first row a cell under a parent of its own and leaves the rest to the base table's
 * Fill.
 */
#include "shop/tabs/popup_shop_top_n_table.h"

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(PopupShopTopNTable);

void PopupShopTopNTable::Bind(Binder& bind) {
  PopupShopBaseTable::Bind(bind);
  bind.Ref("topContentParent", topContentParent);
  bind.Ref("dimObject", dimObject);
}

void PopupShopTopNTable::Init(const Contents& contents) {
  dimObject->SetActive(contents.isDisableContents);
  std::span<const ShopRow* const> rows = contents.datas;
  if (!rows.empty()) {
    itemList.Add(*topContentParent, contents.cellTemplates.front(), rows.front());
    // Five rows make one large cell and four in the table. With a single template, front() and
    // back() give both the same one.
    rows = rows.subspan(1);
  }
  Fill(contents, contents.cellTemplates.back(), rows);
}

void PopupShopTopNTable::UpdateContent() {
  itemList.Redraw();
  isAvailable = itemList.AnyAvailable(1);
}

}  // namespace cw

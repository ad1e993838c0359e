/*
 * Fills a titled table with cells made from shop rows and caches whether any of them is available.
 * Init builds everything through Fill, while later updates redraw the existing cells and refresh
 * the cached flag.
 */
#include "shop/tabs/popup_shop_base_table.h"

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/table.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"

namespace cw {

CW_COMPONENT(PopupShopBaseTable);

void PopupShopBaseTable::Bind(Binder& bind) {
  bind.Ref("Table", table);
  bind.Ref("LabelTitle", LabelTitle);
  bind.Click("OnClickResetButton", &PopupShopBaseTable::OnClickResetButton);
}

void PopupShopBaseTable::Init(const Contents& contents) {
  // At least one cell template is required, since front() on an empty vector is undefined.
  Fill(contents, contents.cellTemplates.front(), contents.datas);
  ReportVideoOffer();
}

void PopupShopBaseTable::Fill(const Contents& contents, std::string_view cellTemplate,
                              std::span<const ShopRow* const> rows) {
  LabelTitle->SetText(contents.tableName);
  // Only the horizontal gap is replaced; the vertical one stays as the table had it.
  table->SetSpacing({contents.offsetGapX, table->Spacing().y});
  for (const ShopRow* row : rows) itemList.Add(table->Owner(), cellTemplate, row);
  isAvailable = itemList.AnyAvailable();
  // Comes after the loop, so that the layout covers the new cells.
  Reposition();
}

void PopupShopBaseTable::UpdateContent() {
  itemList.Redraw();
  isAvailable = itemList.AnyAvailable();
}

void PopupShopBaseTable::Reposition() { table->Reposition(); }

void PopupShopBaseTable::OnClickResetButton() {
  GameAdManager::Instance().ShowVideo(WhileAlive(this, [this] {
    ReportAdReward("shop_refresh");
    onResetButtonClicked.Emit(*this);
  }));
}

}  // namespace cw

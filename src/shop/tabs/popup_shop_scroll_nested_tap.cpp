/*
 * Adds filled tables to a tab and answers availability and redraws by asking each table in turn.
 */
#include "shop/tabs/popup_shop_scroll_nested_tap.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "ui/ui_helper.h"

namespace cw {

CW_COMPONENT(PopupShopScrollNestedTap);

void PopupShopScrollNestedTap::AddTable(std::string_view tableTemplate,
                                        const PopupShopBaseTable::Contents& contents) {
  auto* table = UIHelper::AddChild<PopupShopBaseTable>(&ContentParent(), tableTemplate);
  if (table == nullptr) return;
  table->Init(contents);
  // Only tables that were created get here. One that failed is left out, and the tables after it
  // move up a position.
  renameTables.emplace_back(table);
}

bool PopupShopScrollNestedTap::IsAvailable() const {
  return std::ranges::any_of(renameTables, [](const auto& table) { return table->IsAvailable(); });
}

void PopupShopScrollNestedTap::UpdateContent() {
  for (const auto& table : renameTables) table->UpdateContent();
}

}  // namespace cw

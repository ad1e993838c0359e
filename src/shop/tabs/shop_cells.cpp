/*
 * Keeps each cell paired with its row, so that a redraw can run the cell's Init again.
 */
#include "shop/tabs/shop_cells.h"

#include <string>

#include "engine/scene/object.h"
#include "shop/cells/popup_shop_base_item.h"
#include "tables/shop/shop_info.h"

namespace cw {

void ShopCells::Add(Object& parent, std::string_view cellTemplate, const ShopRow* row) {
  PopupShopBaseItem* cell = PopupShopBaseItem::CreateItem(parent, cellTemplate, row);
  // A cell that could not be made takes no position, which shifts the positions that AnyAvailable
  // counts from.
  if (cell == nullptr) return;
  cell->Owner().SetName("Row" + std::to_string(row->key));
  entries.push_back({cell, row});
}

void ShopCells::Redraw() {
  for (const Entry& entry : entries) entry.cell->Init(entry.row);
}

bool ShopCells::AnyAvailable(std::size_t first) const {
  for (std::size_t index = first; index < entries.size(); ++index) {
    if (entries[index].cell->IsAvailable()) return true;
  }
  return false;
}

}  // namespace cw

/*
 * Declares a tab that is built table by table, with one list behind both its availability and its
 * redraws.
 */
#pragma once

#include <string_view>
#include <vector>

#include "shop/tabs/popup_shop_base_nested_tap.h"
#include "shop/tabs/popup_shop_base_table.h"

namespace cw {

/// The currency tab: titled tables, one below the other.
class PopupShopScrollNestedTap : public PopupShopBaseNestedTap {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/CurrencyTab";

  // Init is virtual, so the component on the template decides how the contents are laid out.
  void AddTable(std::string_view tableTemplate, const PopupShopBaseTable::Contents& contents);
  const std::vector<Handle<PopupShopBaseTable>>& getRenameTables() const { return renameTables; }
  bool IsAvailable() const override;
  void UpdateContent() override;

 private:
  std::vector<Handle<PopupShopBaseTable>> renameTables;
};

}  // namespace cw

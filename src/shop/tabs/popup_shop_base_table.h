#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "shop/tabs/shop_cells.h"

namespace cw {

class Label;
class Table;

/// A heading with a table of cells beneath it.
class PopupShopBaseTable : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/CurrencyTable";

  struct Contents {
    std::string tableName;
    std::vector<std::string_view> cellTemplates;
    std::span<const ShopRow* const> datas;
    /// Only a table with a cover heeds it.
    bool isDisableContents = false;
    float offsetGapX = 10;
  };

  virtual void Init(const Contents& contents);
  virtual void UpdateContent();
  bool IsAvailable() const { return isAvailable; }
  void Reposition();
  /// Shows a video, and then raises `onResetButtonClicked`.
  void OnClickResetButton();

  void Bind(Binder& bind) override;

  Signal<PopupShopBaseTable&> onResetButtonClicked;

 protected:
  /// Draws the heading, and fills the table with `rows`.
  void Fill(const Contents& contents, std::string_view cellTemplate,
            std::span<const ShopRow* const> rows);

  ShopCells itemList;
  bool isAvailable = false;

 private:
  Handle<Table> table;
  Handle<Label> LabelTitle;
};

}  // namespace cw

#pragma once

#include <string_view>

#include "shop/tabs/popup_shop_base_table.h"

namespace cw {

/// A table whose first row is one large cell, and which a cover can close: the time warps.
class PopupShopTopNTable : public PopupShopBaseTable {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/TimeWarpTable";

  /// The first cell template is the large cell's.
  void Init(const Contents& contents) override;
  /// The large cell lights the tab's dot only until the first redraw.
  void UpdateContent() override;

  void Bind(Binder& bind) override;

 private:
  Handle<Object> topContentParent;
  Handle<Object> dimObject;
};

}  // namespace cw

#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cw {

struct ShopRow;

/// A cell of the shop, which sells one row of the "Shop" table.
class PopupShopBaseItem : public Component {
 public:
  /// Makes a cell from a template and draws it. Null, with an error logged, for a bad template.
  static PopupShopBaseItem* CreateItem(Object& parent, std::string_view path, const ShopRow* row);

  /// Draws the cell; the shop calls it again at every redraw.
  virtual void Init(const ShopRow* row) { shopInfo = row; }
  virtual Object* GetButtonObject() const { return nullptr; }
  virtual void OnClickBuy() {}

  /// The cell has something free to take, which lights its tab's red dot.
  bool IsAvailable() const { return isAvailable; }

  /// Offers "OnClickBuy".
  void Bind(Binder& bind) override;

 protected:
  const ShopRow* shopInfo = nullptr;
  bool isAvailable = false;
};

}  // namespace cw

#pragma once

#include "engine/scene/component.h"

namespace cw {

class PopupCardInevntoryItem;
class ShopPriceButton;

/// One of the three card offers. Each copy bought raises its price.
class PopupShopCardItem : public Component {
 public:
  /// Draws the offer in that slot of the current record, and hides for an empty one.
  void Init(int index);
  void OnClickBuy();

  void Bind(Binder& bind) override;

 private:
  Handle<PopupCardInevntoryItem> Item;
  Handle<ShopPriceButton> BtnPrice;
  int randCardIndex = 0;
};

}  // namespace cw

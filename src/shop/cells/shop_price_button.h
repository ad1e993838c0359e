#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Button;
class Label;
class Sprite;

/// The buy button of every cell, the piece `<shop-price>`: a price, a countdown, or the mark of
/// something free.
class ShopPriceButton : public Component {
 public:
  /// An item without a row has no icon.
  void ShowItemPrice(int itemIdx, int amount);
  /// The store's price of a product.
  void ShowStorePrice(std::string_view productId);
  /// A countdown, and at 0 the offer: for a video, or without one to a VIP or as a gift.
  void ShowTimePrice(int remainingSec, bool isGift = false);

  void Bind(Binder& bind) override;

 private:
  void Draw(std::string_view icon, std::string_view text, std::string_view face);

  Handle<Button> button;
  Handle<Sprite> SpritePrice;
  Handle<Label> LabelPrice;
};

}  // namespace cw

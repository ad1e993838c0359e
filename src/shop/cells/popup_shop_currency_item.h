/*
 * Declares a shop cell that draws a currency row and buys it; its child widgets and colours are
 * filled in by Bind, and must be there before Init draws with them.
 */
#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "shop/cells/popup_shop_base_item.h"
#include "state/ports.h"

namespace cw {

class Label;
class ShopPriceButton;
class ShopSticker;
class Sprite;

/// A heap of gems or nuts.
class PopupShopCurrencyItem : public PopupShopBaseItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/CurrencyCell";

  void Init(const ShopRow* row) override;
  Object* GetButtonObject() const override;
  void OnClickBuy() override;

  void Bind(Binder& bind) override;

 private:
  /// The purchase's completion; the cell may be gone by then.
  static void Reset(const Handle<PopupShopCurrencyItem>& cell, const ShopRow& row,
                    PurchaseResult result);
  void DrawPrice();
  void DrawCurrency();

  Handle<Sprite> SpriteImage;
  Handle<ShopPriceButton> BtnPrcie;
  Handle<Label> LabelRewardCount;
  Handle<Sprite> SpriteRewardIcon;
  Handle<ShopSticker> stickerObject;
  Handle<Sprite> backgroundSprite;
  // Background tints from the template: this one for nuts, the next for free cash; other items
  // leave the background as it is.
  Color boltBackgroundColor;
  Color goldBackgroundColor;
};

}  // namespace cw

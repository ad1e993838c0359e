#pragma once

#include <string_view>

#include "shop/cells/popup_shop_base_item.h"
#include "state/ports.h"
#include "ui/second_ticker.h"

namespace cw {

class Label;
class ShopPriceButton;
class ShopSticker;
class Sprite;
class TutorialArrow;

/// A chest on sale: for gems after a look inside, or free whenever its timer has run out.
class PopupShopChestItem : public PopupShopBaseItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/ChestCell";

  /// The free chest that ends the tutorial, for as long as it has not been taken.
  static bool IsTutorialGift(const ShopRow& row);

  /// In an event game, the row's event twin is sold in its place.
  void Init(const ShopRow* row) override;
  Object* GetButtonObject() const override;
  void OnClickBuy() override;
  void OnClickShowInfo();

  void Bind(Binder& bind) override;

 private:
  /// The cell may be gone by then, as it may for `Reset`, the purchase's completion.
  static void Buy(const Handle<PopupShopChestItem>& cell, const ShopRow& row);
  static void Reset(const ShopRow& row, PurchaseResult result);

  void OnEnable() override;
  void OnUpdate() override;
  void DrawPrice();
  /// The tutorial's gift, for as long as it is one.
  void DrawGift();

  Handle<Sprite> SpriteImage;
  Handle<ShopPriceButton> BtnPrcie;
  Handle<Label> chestDescLabel;
  Handle<Label> chestNameLabel;
  Handle<Sprite> nameLabelBackground;
  Handle<Sprite> rays;
  Handle<Object> redDotObject;
  Handle<ShopSticker> stickerObject;

  Handle<TutorialArrow> arrow;
  bool isCountingDown = false;
  SecondTicker ticker;
};

}  // namespace cw

#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "shop/shortage/shortage.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;
class PopupCardInevntoryItem;
class PopupShopLack;
class Sprite;

/// Sells the copies and nuts that a card lacks for its next level, at one price in gems.
class PopupConnectShop : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupConnectShop";

  using popup_base_ui::Show;
  void Show(int cardIdx);
  /// The way here led through the card sets.
  void setOpenRelated() { relatedPopup = true; }
  void onClickBuyCard();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void DrawContent();
  void PlaceGemOffer();
  void Buy();
  void LeaveForGems();

  Handle<Object> cardRow;
  Handle<PopupCardInevntoryItem> card;
  Handle<Label> lackCardLabel;
  Handle<Object> nutRow;
  Handle<Label> itemName;
  Handle<Sprite> spUpgradeCurrency;
  Handle<Label> lackNutLabel;
  Handle<Label> lbPrice;
  Handle<Object> btnBuy;
  /// Makes room for the gem offer, by `offerShift`.
  Handle<Object> popup;
  Handle<PopupShopLack> lackPopup;
  Vec2 offerShift;

  int shownCardIdx = 0;
  Shortage lack;
  bool relatedPopup = false;
};

}  // namespace cw

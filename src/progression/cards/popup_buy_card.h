/*
 * Declares a popup that keeps a card and a buy callback between its opening and the tap. It must
 * be opened through the `Show` with three arguments, since drawing needs the card's row.
 */
#pragma once

#include <memory>
#include <string_view>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class CardData;
class Label;
class PopupCardInevntoryItem;
class Sprite;
struct CardRow;

/// Asks before a card is bought. The opener's callback makes the purchase.
class PopupBuyCard : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Item/PopupBuyCard";

  using popup_base_ui::Show;
  void Show(const CardRow& info, std::shared_ptr<CardData> card, Action onBuy);
  void OnClickBuy();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void Draw();

  Handle<PopupCardInevntoryItem> CardItem;
  Handle<Sprite> SpritePrice;
  Handle<Label> LabelPrice;

  // Not owned; null until `Show` sets it.
  const CardRow* cardInfo = nullptr;
  std::shared_ptr<CardData> cardData;
  Action onEventBuy;
};

}  // namespace cw

/*
 * Shows a card with its price and passes a tap on the buy button to the opener. The popup stays
 * open after a purchase and draws itself again, so that the price is read afresh.
 */
#include "progression/cards/popup_buy_card.h"

#include <utility>

#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "state/me.h"
#include "state/shop_data.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {

CW_COMPONENT(PopupBuyCard);

void PopupBuyCard::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("CardItem", CardItem);
  bind.Ref("SpritePrice", SpritePrice);
  bind.Ref("LabelPrice", LabelPrice);
  bind.Click("OnClickBuy", &PopupBuyCard::OnClickBuy);
}

void PopupBuyCard::Show(const CardRow& info, std::shared_ptr<CardData> card, Action onBuy) {
  Show();
  // Only the address is kept, so the row has to outlive the popup.
  cardInfo = &info;
  cardData = std::move(card);
  onEventBuy = std::move(onBuy);
  Draw();
}

void PopupBuyCard::Draw() {
  CardItem->Init(cardData, *cardInfo, {.possibleClick = false});
  const ItemRow* currency = Metadata::Item().Infos().Find(cardInfo->PriceType);
  // Without an item row for the currency the icon is hidden, while the price is still written.
  SetActive(SpritePrice, currency != nullptr);
  if (currency != nullptr) SpritePrice->SetPicture(currency->Img());
  LabelPrice->SetText(FormatValue(Me::Home().shopData.GetPriceInRandCard(cardInfo->key)));
}

void PopupBuyCard::OnClickBuy() {
  if (!is_valid_popup()) return;
  if (onEventBuy) onEventBuy();
  Draw();
}

void PopupBuyCard::OnClickClose() {
  // Drops the close handlers first, so the base class finds none left to call.
  onEventClose.Clear();
  popup_base_ui::OnClickClose();
}

}  // namespace cw

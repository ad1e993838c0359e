/*
 * Shows one slot of the record's random card offers and buys from it. The slot index kept by Init
 * is what a later tap buys, and a successful purchase runs Init again.
 */
#include "shop/cards/popup_shop_card_item.h"

#include "engine/scene/scene.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "shop/cells/shop_price_button.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"

namespace cw {

CW_COMPONENT(PopupShopCardItem);

void PopupShopCardItem::Bind(Binder& bind) {
  bind.Ref("Item", Item);
  bind.Ref("btnBuy", BtnPrice);
  bind.Click("OnClickBuy", &PopupShopCardItem::OnClickBuy);
}

void PopupShopCardItem::Init(int index) {
  randCardIndex = index;
  const UserData& record = Me::Home();
  const RandCardData& offer = record.shopData.randCardList.at(index);
  const CardRow* card = offer.IsExist() ? offer.cardInfo() : nullptr;
  // An offer that does not exist, or has no card row, hides the whole cell; the drawing below
  // needs the row.
  Owner().SetActive(card != nullptr);
  if (card == nullptr) return;

  Item->Init(record.GetCard(offer.CardIdx), *card);
  BtnPrice->ShowItemPrice(offer.PriceType(), offer.PriceValue());
}

void PopupShopCardItem::OnClickBuy() {
  ShopData& shop = Me::Home().shopData;
  // A refused purchase leaves the cell as it is and logs nothing.
  if (!shop.BuyRandCard(randCardIndex)) return;
  // Buying changes the offer, so its price and card are read again.
  Init(randCardIndex);
  const int nextPrice = shop.randCardList.at(randCardIndex).PriceValue();
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::SPEND, "nut",
                                        TycoonHelper::GetSpendParam(nextPrice, "shop_card", false));
}

}  // namespace cw

/*
 * Draws a buy button in one of its forms: an item's price, a store price, or the state of a timed
 * offer. Each Show method picks an icon, a text and a button face and leaves the widgets to Draw.
 * Draw sets all of them, so nothing of an earlier form remains.
 */
#include "shop/cells/shop_price_button.h"

#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/time_util.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "platform/store/iap_products_table.h"
#include "shop/cells/button_faces.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {

CW_COMPONENT(ShopPriceButton);

void ShopPriceButton::Bind(Binder& bind) {
  bind.Ref("priceButton", button);
  bind.Ref("SpritePrice", SpritePrice);
  bind.Ref("LabelPrice", LabelPrice);
}

void ShopPriceButton::ShowItemPrice(int itemIdx, int amount) {
  const ItemRow* item = Metadata::Item().GetInfo(itemIdx);
  std::string icon = item != nullptr ? item->Img() : "";
  // An event pays in seeds what the bakery pays in nuts.
  if (item != nullptr && DataIndex::IsNut(itemIdx)) icon = ConstString::GetIconString(itemIdx);
  Draw(icon, std::to_string(amount), ButtonFace::kBuy);
}

void ShopPriceButton::ShowStorePrice(std::string_view productId) {
  Draw({}, IAPProductstTable::PriceText(productId), ButtonFace::kBuy);
}

// With 90 seconds left the button shows a clock and the countdown; at 0 it is free. An active ads
// skip is checked before the gift, so a gift then carries the VIP icon, and otherwise none.
void ShopPriceButton::ShowTimePrice(int remainingSec, bool isGift) {
  if (remainingSec > 0) {
    Draw("Ui_Clock", TimeUtil::GetTimeStringFromIntSec(remainingSec), ButtonFace::kWaiting);
  } else if (Me::Home().IsAdsSkipActive()) {
    Draw("Icon_Vip", Localize("shop_free"), ButtonFace::kVip);
  } else {
    Draw(isGift ? "" : "Ui_Video", Localize("shop_free"), ButtonFace::kBuy);
  }
}

void ShopPriceButton::Draw(std::string_view icon, std::string_view text, std::string_view face) {
  // A form without an icon hides the sprite, as a store price does.
  SetActive(SpritePrice, !icon.empty());
  SpritePrice->SetPicture(icon);
  LabelPrice->SetText(text);
  button->SetNormalSprite(face);
}

}  // namespace cw

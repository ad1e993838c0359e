/*
 * Draws a shop cell that sells a currency and carries its purchase through. Init keeps the row and
 * draws picture, price, amount and sticker from it; a click hands the row to BuyCurrency, whose
 * completion comes back to the static Reset. Reset redraws the cell if it still exists, then sends
 * icons flying to the counter of what was bought.
 */
#include "shop/cells/popup_shop_currency_item.h"

#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/text.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/cells/shop_price_button.h"
#include "shop/cells/shop_sticker.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kFlyingIcons = 10;

// Nuts and free cash fly to their own counters, other items to the gold one. Only nuts fly with
// their own icon; free cash uses the gold image too.
void FlyToCounter(MainUI& hub, Vec2 from, int itemIdx) {
  const bool isNut = DataIndex::IsNut(itemIdx);
  const int counter = isNut || itemIdx == DataIndex::FreeCashIdx ? itemIdx : DataIndex::GoldIdx;
  const std::string icon = isNut ? ConstString::GetIconString(itemIdx) : ConstString::StrGoldImage;
  hub.SpreadCurrencyObjects(from, hub.GetUILabelPosition(counter), icon, kFlyingIcons, 1, true);
}

}  // namespace

CW_COMPONENT(PopupShopCurrencyItem);

void PopupShopCurrencyItem::Bind(Binder& bind) {
  PopupShopBaseItem::Bind(bind);
  bind.Ref("SpriteImage", SpriteImage);
  bind.Ref("btnBuy", BtnPrcie);
  bind.Ref("LabelRewardCount", LabelRewardCount);
  bind.Ref("SpriteRewardIcon", SpriteRewardIcon);
  bind.Ref("stickerObject", stickerObject);
  bind.Ref("backgroundSprite", backgroundSprite);
  bind.Value("nut-color", boltBackgroundColor);
  bind.Value("gem-color", goldBackgroundColor);
}

void PopupShopCurrencyItem::Init(const ShopRow* row) {
  shopInfo = row;
  // An event game shows nuts as seeds, so a picture name containing "Bolt" is replaced by the one
  // with "Seed" in its place.
  const bool isSeeds = DataIndex::IsNut(row->ItemIdx) && IsEventGame();
  SpriteImage->SetPicture(isSeeds ? ReplaceAll(row->Img, "Bolt", "Seed") : row->Img);
  DrawPrice();
  DrawCurrency();
  stickerObject->Show(*row);
}

void PopupShopCurrencyItem::DrawPrice() {
  if (shopInfo->IsInapp()) {
    BtnPrcie->ShowStorePrice(shopInfo->PurchaseKey);
  } else if (shopInfo->IsTimePriceType()) {
    BtnPrcie->ShowTimePrice(Me::Home().shopData.GetRemainingFreeTimewarpSec(shopInfo->Time_idx));
  } else {
    BtnPrcie->ShowItemPrice(shopInfo->PriceIdx, shopInfo->PriceValue);
  }
}

void PopupShopCurrencyItem::DrawCurrency() {
  LabelRewardCount->SetText(std::to_string(shopInfo->ItemValue));
  const bool isNut = DataIndex::IsNut(shopInfo->ItemIdx);
  // Other items keep the icon and background that the cell already has.
  if (!isNut && shopInfo->ItemIdx != DataIndex::FreeCashIdx) return;
  SpriteRewardIcon->SetPicture(ConstString::GetIconString(shopInfo->ItemIdx));
  backgroundSprite->SetTint(isNut ? boltBackgroundColor : goldBackgroundColor);
}

Object* PopupShopCurrencyItem::GetButtonObject() const { return &BtnPrcie->Owner(); }

void PopupShopCurrencyItem::OnClickBuy() {
  // The row is captured apart from the cell, so the completion still knows what was sold when the
  // cell is gone.
  Me::Home().shopData.BuyCurrency(
      shopInfo, [cell = Handle<PopupShopCurrencyItem>(this),
                 row = shopInfo](PurchaseResult result) { Reset(cell, *row, result); });
}

void PopupShopCurrencyItem::Reset(const Handle<PopupShopCurrencyItem>& cell, const ShopRow& row,
                                  PurchaseResult result) {
  if (cell) cell->Init(&row);
  MainUI& hub = *TycoonFacade::mainUI();
  // Cleared before the result is checked, so that a failure does not leave the screen dimmed.
  hub.ActiveLoadingDimObject(false);
  if (result == PurchaseResult::Failed) return;

  // Without a cell the icons start from the zero position.
  FlyToCounter(hub, cell ? cell->GetButtonObject()->WorldPosition() : Vec2{}, row.ItemIdx);
  if (row.ItemIdx == DataIndex::FreeCashIdx) {
    FirebaseHelper::LogEventWithParameter(
        FirebaseHelper::LogType::PURCHASE, "inapp",
        TycoonHelper::GetInappParam("gem", row.ItemValue, "shop"));
  }
}

}  // namespace cw

/*
 * Offers gems with a bonus for real money beside a card's shortage. The shop row and the bonus
 * come from Tuning; showLackPopup draws them and keeps the card and the end callback. After a
 * purchase GrantBonus runs first, then the panel hides and calls back.
 */
#include "shop/shortage/popup_shop_lack.h"

#include <string>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/store/iap_products_table.h"
#include "shop/store/in_app_purchase_manager.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr int kFlyingGems = 20;

const ShopRow* OfferRow() {
  return Metadata::Shop().GetInfo(Tuning().card_upgrade_lack_shop_display_idx);
}

int BonusGems() { return Tuning().card_upgrade_lack_shop_display_bonus_gem; }

// Adds the bonus alone: with an ItemValue of 500 and a bonus of 50, the count rises by 50 here and
// the 500 goes into the log. The mark must be set before the end callback, which reads it to
// decide whether to offer again.
void GrantBonus(const ShopRow& row, int cardIdx) {
  Me::Home().shopData.SetCardUpgradeLack(cardIdx);
  Me::Home().AddItemCount(row.ItemIdx, BonusGems());
  TycoonFacade::mainUI()->SpreadCashObjects(kFlyingGems, 1, true);
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::PURCHASE, "inapp",
                                        TycoonHelper::GetInappParam("gem", row.ItemValue, "popup"));
}

}  // namespace

CW_COMPONENT(PopupShopLack);

void PopupShopLack::Bind(Binder& bind) {
  bind.Ref("lbGem", lbGem);
  bind.Ref("lbBonusGem", lbBonusGem);
  bind.Ref("lbOfferPrice", lbPrice);
  bind.Click("onClick_Buy", &PopupShopLack::onClick_Buy);
}

bool PopupShopLack::showLackPopup(int cardIdx, Action endCB) {
  const ShopRow* row = OfferRow();
  Owner().SetActive(row != nullptr);
  if (row == nullptr) return false;

  offeredCardIdx = cardIdx;
  onEnd = std::move(endCB);
  lbPrice->SetText(IAPProductstTable::PriceText(row->PurchaseKey));
  lbGem->SetText(std::to_string(row->ItemValue));
  lbBonusGem->SetText("+" + std::to_string(BonusGems()));
  return true;
}

void PopupShopLack::hideLackPopup() {
  Owner().SetActive(false);
  // Emptied before the call, so it runs once and a callback that shows the panel again can store a
  // new one.
  if (onEnd) std::exchange(onEnd, nullptr)();
}

void PopupShopLack::onClick_Buy() {
  const ShopRow* row = OfferRow();
  TycoonFacade::mainUI()->ActiveLoadingDimObject(true);
  // Takes the card as it was at the click, since the panel may since show another or be gone.
  InAppPurchaseManager::BuyProductID(row, [panel = Handle<PopupShopLack>(this), row,
                                           cardIdx = offeredCardIdx](PurchaseResult result) {
    TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
    if (result != PurchaseResult::Success) return;
    GrantBonus(*row, cardIdx);
    if (panel) panel->hideLackPopup();
  });
}

}  // namespace cw

/*
 * Sells the two parts of an event's premium pass, A and B. Show draws both offers from the current
 * ownership, and a tap on a benefit cell describes it. Both buy buttons lead to Buy, which pays in
 * ad coins or through the store depending on the build. The two ways meet in Grant, which unlocks
 * the part, plays the flying icons, refreshes an open points popup and closes this one. What Grant
 * needs travels in a Purchase value, because the store may answer after the popup is gone.
 */
#include "events/pass/popup_premium_pass.h"

#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "events/pass/item_premium_pass.h"
#include "events/points/popup_use_event_point.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/side/part_time_button.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "platform/store/iap_products_table.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

constexpr int kFlyingIcons = 5;
constexpr float kFlyingRange = 1;
constexpr Vec2 kChestIconSize{64, 64};
constexpr int kChestIconType = 900;
constexpr int kCardIconType = 501;
/// The opening spring of the details of pass A.
constexpr float kDetailSpring = 8;
constexpr std::string_view kOwnedKey = "popup_premium_pass_btn_buy";

/// The price of a row as the build charges it: ad coins in the region build, else money.
void DrawPrice(const ShopRow* row, Label& price, Object& adCoinIcon) {
  const bool inAdCoins = TycoonFacade::IsChinese();
  adCoinIcon.SetActive(inAdCoins);
  // A missing shop row leaves the price blank; Buy likewise does nothing without a row.
  if (row == nullptr) return price.SetText("");
  price.SetText(inAdCoins ? std::to_string(row->PriceValue)
                          : IAPProductstTable::PriceText(row->PurchaseKey));
}

void DrawOwned(Label& price, Object& adCoinIcon, Button& buy) {
  adCoinIcon.SetActive(false);
  price.SetKey(kOwnedKey);
  buy.SetEnabled(false);
}

void ReportPurchase(int rowKey) {
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::PURCHASE, "inapp",
                                        TycoonHelper::GetInappParam("premiumpass", rowKey));
}

}  // namespace

CW_COMPONENT(PopupPremiumPass);

void PopupPremiumPass::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Value("a-descs", aTypeItemDescList);
  bind.Value("b-descs", bTypeItemDescList);
  bind.Ref("AvailableContentsObject", AvailableContentsObject);
  bind.Ref("DisableContentsObject", DisableContentsObject);
  bind.Ref("aTypeScrollView", aTypeScrollView);
  bind.Ref("aTypeItemGrid", aTypeItemGrid);
  bind.Ref("lbATypeItemDesc", lbATypeItemDesc);
  bind.Ref("lbATypePrice", lbATypePrice);
  bind.Ref("btnATypeBuy", btnATypeBuy);
  bind.Ref("bTypeItemGrid", bTypeItemGrid);
  bind.Ref("lbBTypeItemDesc", lbBTypeItemDesc);
  bind.Ref("lbBTypePrice", lbBTypePrice);
  bind.Ref("bTypeLastPriceObject", bTypeLastPriceObject);
  bind.Ref("lbBTypeLastPrice", lbBTypeLastPrice);
  bind.Ref("btnBTypeBuy", btnBTypeBuy);
  bind.Ref("spATypeAdIcon", spATypeAdIcon);
  bind.Ref("spBTypeAdIcon", spBTypeAdIcon);
  bind.Click("onClick_Buy_AType", &PopupPremiumPass::onClick_Buy_AType);
  bind.Click("onClick_Buy_BType", &PopupPremiumPass::onClick_Buy_BType);
}

void PopupPremiumPass::Show(int eventType) {
  Show();
  _eventType = eventType;
  const PremiumPass pass(eventType);
  AvailableContentsObject->SetActive(!pass.OwnsA());
  DisableContentsObject->SetActive(pass.OwnsA());
  DrawAOffer(pass);
  DrawBOffer(pass);
  // Set after both offers are drawn, because SetUpCells reads it. Set between them, it would leave
  // the cells of B without a tap handler on the first showing.
  areCellsBound = true;
}

void PopupPremiumPass::DrawAOffer(const PremiumPass& pass) {
  if (pass.OwnsA()) {
    DrawOwned(*lbATypePrice, *spATypeAdIcon, *btnATypeBuy);
    // What B alone costs is set against the bundle's price, in money in either build.
    const ShopRow* bundle = PremiumPass::Row(PremiumPass::BothTypeKey);
    bTypeLastPriceObject->SetActive(bundle != nullptr);
    if (bundle != nullptr) {
      lbBTypeLastPrice->SetText(IAPProductstTable::PriceText(bundle->PurchaseKey));
    }
    // With A owned, its contents panel is hidden, so its cells need no setting up.
    return;
  }
  DrawPrice(PremiumPass::Row(PremiumPass::ATypeKey), *lbATypePrice, *spATypeAdIcon);
  SetUpCells(*aTypeItemGrid, aTypeItemDescList, /*aType=*/true);
  aTypeScrollView->SpringTo({0, 0}, kDetailSpring);
}

void PopupPremiumPass::DrawBOffer(const PremiumPass& pass) {
  // Kept for Buy, so that the row charged is the one whose price was drawn here.
  currentBTypeKey = pass.BRowKey();
  if (pass.OwnsB()) {
    DrawOwned(*lbBTypePrice, *spBTypeAdIcon, *btnBTypeBuy);
  } else {
    DrawPrice(PremiumPass::Row(currentBTypeKey), *lbBTypePrice, *spBTypeAdIcon);
  }
  SetUpCells(*bTypeItemGrid, bTypeItemDescList, /*aType=*/false);
}

void PopupPremiumPass::SetUpCells(Object& grid, const std::vector<std::string>& descKeys,
                                  bool aType) {
  const std::vector<Object*> children = grid.Children();
  for (int i = 0; i < std::ssize(children); ++i) {
    auto& cell = children[i]->GetOrAdd<ItemPremiumPass>();
    // A child beyond the last key gets no description: with five children and four keys, the fifth
    // is left without one.
    if (i < std::ssize(descKeys)) cell.SetItem(descKeys[i]);
    Button* button = children[i]->Get<Button>();
    // A window that comes back from aside is shown again, and must not answer a tap twice.
    if (button == nullptr || areCellsBound) continue;
    // The lambda holds a handle instead of a reference, so a tap on a cell that no longer exists
    // is ignored.
    button->onClick.Connect(this, [this, cell = Handle(&cell), aType] {
      if (cell) SetDesc(*cell, aType);
    });
  }
}

void PopupPremiumPass::SetDesc(ItemPremiumPass& sender, bool aType) {
  // A and B each remember their own selected cell, so choosing in one row leaves the other row's
  // choice alone.
  Handle<ItemPremiumPass>& last = aType ? aTypeLastSender : bTypeLastSender;
  // The old cell is switched off before the new one is switched on. When the same cell is tapped
  // twice they are one and the same, and the reverse order would leave it unlit.
  if (last) last->SetItemSelected(false);
  (aType ? lbATypeItemDesc : lbBTypeItemDesc)->SetText(sender.Description());
  sender.SetItemSelected(true);
  last = &sender;
}

void PopupPremiumPass::onClick_Buy_AType() { Buy(/*isB=*/false); }

void PopupPremiumPass::onClick_Buy_BType() { Buy(/*isB=*/true); }

void PopupPremiumPass::Buy(bool isB) {
  if (!is_valid_popup()) return;
  const PremiumPass pass(_eventType);
  // Ownership is read afresh at the tap, since it may have changed after the offers were drawn.
  if (isB ? pass.OwnsB() : pass.OwnsA()) return;
  const int rowKey = isB ? currentBTypeKey : PremiumPass::ATypeKey;
  const ShopRow* row = PremiumPass::Row(rowKey);
  if (row == nullptr) return;

  const Button& button = isB ? *btnBTypeBuy : *btnATypeBuy;
  // Copies the event, the part, the row and the button's place on screen now, while the popup
  // still exists to be asked.
  const Purchase purchase{_eventType, isB, rowKey, button.Owner().WorldPosition()};
  if (TycoonFacade::IsChinese()) return PayWithAdCoins(*row, purchase);
  // Captures the purchase by value and the popup by handle, so it holds without the popup. The
  // loading dim is lifted for any result, but the pass is granted on success alone.
  const auto onAnswer = [purchase, view = Handle(this)](PurchaseResult result) {
    TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
    if (result == PurchaseResult::Success) Grant(purchase, view);
  };
  Me::GetBaseHome().shopData.BuyCurrency(row, onAnswer);
}

void PopupPremiumPass::PayWithAdCoins(const ShopRow& row, const Purchase& purchase) {
  UserData& main = Me::GetBaseHome();
  // A balance equal to the price is enough: 300 coins buy a row priced 300, while 299 bring up the
  // toast and change nothing.
  if (main.GetAdCoin() < row.PriceValue) {
    TycoonFacade::mainUI()->ShowToast("toast_money_lack");
    return;
  }
  main.AddItemCount(DataIndex::AdCoinIdx, -row.PriceValue);
  // In an event game the main record is saved here, before Grant, so the coins are taken in the
  // save before the pass is unlocked.
  if (IsEventGame()) main.SaveData();
  Grant(purchase, Handle(this));
}

void PopupPremiumPass::Grant(const Purchase& purchase, const Handle<PopupPremiumPass>& view) {
  // Works from the purchase and touches no member of the popup; `view` serves just to close it, if
  // it is still there.
  const PremiumPass pass(purchase.eventType);
  // Once is enough, however many answers the store gives.
  if (purchase.isB ? pass.OwnsB() : pass.OwnsA()) return;
  purchase.isB ? pass.setBTypePremium() : pass.setATypePremium(/*save=*/true);
  Fly(purchase);

  MainUI& hub = *TycoonFacade::mainUI();
  if (PopupUseEventPoint* points = hub.GetUseEventPointPopup();
      points != nullptr && points->eventType() == purchase.eventType) {
    points->unlockPremium();
    if (purchase.isB) {
      points->redrawPointPassAlarmPos();
      points->redrawPointPassItem();
    }
  }
  ReportPurchase(purchase.rowKey);
  // Comes last, when the pass is already unlocked and reported, so a popup that has gone costs the
  // player nothing.
  if (view) view->OnClickClose();
}

void PopupPremiumPass::Fly(const Purchase& purchase) {
  MainUI& hub = *TycoonFacade::mainUI();
  const auto fly = [&hub, &purchase](Vec2 to, std::string_view icon) {
    hub.SpreadCurrencyObjects(purchase.from, to, icon, kFlyingIcons, kFlyingRange,
                              /*isUpperUI=*/true);
  };
  // B sends its point icons whichever game is on screen. The flights below are for the purchase's
  // own game: bought from elsewhere, A shows no flight and B just this one.
  if (purchase.isB)
    fly(hub.PointPassTapUIPosition, ConstString::GetIconString(DataIndex::EventPointIdx));
  if (purchase.eventType != CurrentGameType()) return;

  hub.SpreadCurrencyObjects(purchase.from, hub.BtnShop().WorldPosition(), kChestIconSize,
                            ConstString::GetPointPassIconString(kChestIconType), kFlyingIcons,
                            kFlyingRange, /*isUpperUI=*/true);
  // The part-time button may be absent, and its flight is then left out.
  if (hub.btnPartTime) fly(hub.btnPartTime->Owner().WorldPosition(), "AD_PartTime");
  // A ends here with at most two flights. B goes on to the nut counter and the inventory, which
  // makes up to five with its points.
  if (!purchase.isB) return;
  fly(hub.GetUILabelPosition(DataIndex::UpgradeCardItem),
      ConstString::GetEventPointIcon(purchase.eventType));
  fly(hub.BtnInventory().WorldPosition(), ConstString::GetPointPassIconString(kCardIconType));
}

}  // namespace cw

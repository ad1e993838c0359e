/*
 * Sells a card's missing copies and nuts for gems, with a real-money gem offer beside them. Show
 * works out the shortage once and keeps it in lack; the labels, the gem check, the payment and the
 * grant all read that copy, so the price shown is the price taken. With enough gems a click leads
 * to Buy; otherwise the popup closes and a toast or the shop follows.
 */
#include "shop/shortage/popup_connect_shop.h"

#include <algorithm>
#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_consts.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/ad_reports.h"
#include "progression/cards/popup_card_inevntory_item.h"
#include "progression/cards/popup_upgrade_card.h"
#include "progression/cards/sets/popup_related.h"
#include "shop/shortage/popup_shop_lack.h"
#include "state/me.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "ui/popup/back_button_listener.h"

namespace cw {
namespace {

constexpr int kNutsPerIcon = 10;
constexpr int kMostFlyingNuts = 10;

std::string_view SpendRef(const Shortage& lack) {
  if (lack.copies > 0) return lack.nuts > 0 ? "upgrade_cardnut" : "upgrade_card";
  return lack.nuts > 0 ? "upgrade_nut" : "";
}

void CloseLastEventPack(MainUI& hub) {
  // The pack is looked up by its object name, so a renamed object would stay open without an
  // error. No such object means nothing to close.
  const Object* pack = hub.Owner().FindChild("PopupLastEventPack");
  if (auto* window = pack != nullptr ? pack->Get<popup_base_ui>() : nullptr) window->OnClickClose();
}

}  // namespace

CW_COMPONENT(PopupConnectShop);

void PopupConnectShop::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("cardRow", cardRow);
  bind.Ref("card", card);
  bind.Ref("lackCardLabel", lackCardLabel);
  bind.Ref("nutRow", nutRow);
  bind.Ref("itemName", itemName);
  bind.Ref("spUpgradeCurrency", spUpgradeCurrency);
  bind.Ref("lackNutLabel", lackNutLabel);
  bind.Ref("lbPrice", lbPrice);
  bind.Ref("btnBuy", btnBuy);
  bind.Ref("popup", popup);
  bind.Ref("lackPopup", lackPopup);
  bind.Value("offer-shift", offerShift);
  bind.Click("onClickBuyCard", &PopupConnectShop::onClickBuyCard);
}

void PopupConnectShop::Show(int cardIdx) {
  shownCardIdx = cardIdx;
  lack = Shortage::Of(cardIdx);
  DrawContent();
  // The inherited Show without arguments. It comes after DrawContent, so the window opens with
  // this card's values.
  Show();
  FirebaseHelper::LogEventWithParameter("m_upgrade_shop",
                                        FirebaseHelper::Parameters{SeasonParameter()});
  PlaceGemOffer();
}

void PopupConnectShop::DrawContent() {
  const CardRow* info = Metadata::Card().GetInfo(shownCardIdx);
  cardRow->SetActive(lack.copies > 0 && info != nullptr);
  if (info != nullptr)
    card->Init(Me::Home().GetCard(shownCardIdx), *info, {.possibleClick = false});
  lackCardLabel->SetText("x" + std::to_string(lack.copies));

  nutRow->SetActive(lack.nuts > 0);
  itemName->SetText(ConstString::GetUpgradeItemName());
  spUpgradeCurrency->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
  lackNutLabel->SetText("x" + std::to_string(lack.nuts));
  lbPrice->SetText(std::to_string(lack.price));
}

void PopupConnectShop::PlaceGemOffer() {
  // Hidden first, because showLackPopup is not called at all when the offer isn't due, and so
  // couldn't hide the panel itself.
  SetActive(lackPopup, false);
  const bool isDue =
      !GameConsts::IsChinese() && !Me::Home().shopData.isCardUpgradeLack(shownCardIdx);
  // The callback runs this method again after the offer is bought. By then the card is marked in
  // shopData, so isDue is false, the panel stays hidden and the popup moves back to its unshifted
  // place.
  const bool isShown = isDue && lackPopup->showLackPopup(shownCardIdx, [this] { PlaceGemOffer(); });
  popup->SetLocalPosition(isShown ? offerShift : Vec2{});
}

void PopupConnectShop::onClickBuyCard() {
  if (!is_valid_popup()) return;
  // Having exactly the price is enough: at a price of 30, 30 gems buy and 29 do not.
  if (Me::Home().GetCash() >= lack.price) return Buy();

  OnClickClose();
  if (GameConsts::IsChinese()) {
    TycoonFacade::mainUI()->ShowToast("toast_money_lack");
  } else {
    LeaveForGems();
  }
}

void PopupConnectShop::Buy() {
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::SPEND, "gem",
      TycoonHelper::GetSpendParam(lack.price, SpendRef(lack), true, relatedPopup ? "Related" : ""));
  UserData& record = Me::Home();
  if (lack.copies > 0) record.AddItemCount(shownCardIdx, lack.copies);
  if (lack.nuts > 0) record.AddItemCount(lack.nutIdx, lack.nuts);
  // The payment goes through the same call as the goods, as a negative count: a price of 30 adds
  // -30.
  record.AddItemCount(DataIndex::CashIdx, -lack.price);

  // The icons are for show and don't change the grant: 45 nuts send 4, 250 would send 25 but are
  // held to 10, and 9 send none. This runs before the close because the flight starts at this
  // popup's button.
  if (const int icons = std::min(lack.nuts / kNutsPerIcon, kMostFlyingNuts); icons > 0) {
    TycoonFacade::mainUI()->FlyToCardLabel(
        btnBuy->WorldPosition(), ConstString::GetIconString(DataIndex::UpgradeCardItem), icons);
  }
  OnClickClose();
}

// Clears the windows on the way, then opens the shop on its package tab. The Chinese game, where
// that tab is hidden, gets the toast and doesn't come here.
void PopupConnectShop::LeaveForGems() {
  MainUI& hub = *TycoonFacade::mainUI();
  if (hub.UpgradePopup) hub.UpgradePopup->OnClickClose();
  back_button_listener::Clear();
  CloseLastEventPack(hub);
  hub.OpenShopPopup(true, nullptr, FocusTapIndexData::Package);
  if (hub.popupRelated) hub.popupRelated->HideRelatedPopup();
}

void PopupConnectShop::OnClickClose() {
  if (!IsCloseBlocked()) popup_base_ui::OnClickClose();
}

}  // namespace cw

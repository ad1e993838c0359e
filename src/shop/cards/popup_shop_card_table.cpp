/*
 * Runs the list of random card offers: draws new ones, counts down to the next draw and lets the
 * player ask for an early one. Offers and the reset permission live in the shop data, so the table
 * can be rebuilt from them. When the countdown ends the offers change and the permission returns;
 * an early draw uses the permission up.
 */
#include "shop/cards/popup_shop_card_table.h"

#include "core/time_util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "shop/cards/popup_shop_card_item.h"
#include "shop/cells/button_faces.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

// The flag goes up before RefreshRandCards so that this call draws new cards. The permission is
// written last, so the caller's choice stands whatever the refresh does.
void DrawNewOffers(bool allowReset) {
  ShopData& shop = Me::Home().shopData;
  shop.RefreshCardFlag = true;
  shop.RefreshRandCards();
  shop.isResetAvailable = allowReset;
}

}  // namespace

CW_COMPONENT(PopupShopCardTable);

void PopupShopCardTable::Bind(Binder& bind) {
  bind.Refs("cardItem", cardItemList);
  bind.Ref("objNoOffers", objNoOffers);
  bind.Ref("resetWaitTimeLabel", resetWaitTimeLabel);
  bind.Ref("resetButton", resetButton);
  bind.Ref("adsContent", adsContent);
  bind.Ref("vipContent", vipContent);
  bind.Click("OnResetButtonClick", &PopupShopCardTable::OnResetButtonClick);
  bind.Click("OnHoverOut", &PopupShopCardTable::OnHoverOut);
}

void PopupShopCardTable::Init() {
  ShopData& shop = Me::Home().shopData;
  // With the time used up, the player regains the early draw. This is read before the refresh,
  // which may start a new countdown.
  if (shop.GetRemainingResetRandomCardSec() == 0) shop.isResetAvailable = true;
  shop.RefreshRandCards();
  InitCards();
  InitButtons();
}

void PopupShopCardTable::InitCards() {
  const ShopData& shop = Me::Home().shopData;
  // The position in the list doubles as the offer's slot in the shop data.
  for (int slot = 0; slot < std::ssize(cardItemList); ++slot) cardItemList[slot]->Init(slot);
  objNoOffers->SetActive(!shop.IsExistRandCard());
  ShowTimeLeft(shop.GetRemainingResetRandomCardSec());
}

void PopupShopCardTable::InitButtons() {
  const UserData& record = Me::Home();
  const bool isVip = record.IsAdsSkipActive();
  adsContent->SetActive(!isVip);
  vipContent->SetActive(isVip);
  const std::string_view readyFace = isVip ? ButtonFace::kVip : ButtonFace::kVideo;
  // While no early draw is left, the waiting picture wins for VIPs and others alike.
  resetButton->SetNormalSprite(record.shopData.isResetAvailable ? readyFace : ButtonFace::kWaiting);
}

void PopupShopCardTable::ShowTimeLeft(int seconds) {
  resetWaitTimeLabel->SetText(TimeUtil::GetTimeStringFromIntSec(seconds));
}

void PopupShopCardTable::OnTimeChanged(std::string_view id, int time) {
  // Other timers report here too and are ignored by their id.
  if (id != kResetTimeId) return;
  if (time == 0) {
    DrawNewOffers(/*allowReset=*/true);
    InitCards();
    InitButtons();
  }
  ShowTimeLeft(time);
}

void PopupShopCardTable::OnResetButtonClick() {
  if (!Me::Home().shopData.isResetAvailable) return;
  // Ad skipping goes straight to the result, through the same function as a finished video.
  if (Me::Home().IsAdsSkipActive()) return OnResetComplete(this);
  GameAdManager::Instance().ShowVideo(
      [table = Handle<PopupShopCardTable>(this)] { OnResetComplete(table); });
}

// Static and given a handle, so the new offers are drawn and reported even if the table vanished
// during the video. Only the redraw needs the table.
void PopupShopCardTable::OnResetComplete(const Handle<PopupShopCardTable>& table) {
  ReportAdReward("shop_refresh");
  DrawNewOffers(/*allowReset=*/false);
  if (!table) return;
  table->InitCards();
  table->InitButtons();
}

}  // namespace cw

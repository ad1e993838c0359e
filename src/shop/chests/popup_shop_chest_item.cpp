/*
 * Draws a chest cell and sells its chest. Init settles on the row for the current game and draws
 * from it; a timed row then counts down in OnUpdate until it becomes free. A store or timed chest
 * is bought by the click itself, any other through the popup that shows its contents, and both
 * ways meet in Buy. Buy also ends the tutorial for a row that closes it, and Reset refreshes the
 * shop once the purchase completes.
 */
#include "shop/chests/popup_shop_chest_item.h"

#include <string>

#include "core/game_type.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/ad_reports.h"
#include "shop/cells/shop_price_button.h"
#include "shop/cells/shop_sticker.h"
#include "shop/chests/chest_look.h"
#include "shop/popup_shop.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

using FirebaseHelper::LogType;

// Pairs the keys of shop rows, not the ids of the chests they sell.
struct EventTwin {
  int mainRow;
  int eventRow;
};
constexpr EventTwin kEventTwins[] = {{190002, 199001}, {190003, 199002}, {190005, 199003}};

// How a purchase is logged for a chest, found by the id under which it is displayed.
struct ChestEvent {
  int displayIdx;
  LogType type;
  std::string_view contents;
};
constexpr ChestEvent kChestEvents[] = {{90001, LogType::AD, "chest_buy_free"},
                                       {90002, LogType::CHEST, "buy_rare"},
                                       {90003, LogType::CHEST, "buy_epic"},
                                       {90004, LogType::AD, "buy_free_30m"},
                                       {90006, LogType::CHEST, "buy_unique"}};

// In an event, row 190003 is replaced by 199002. If the table has no such row, the main game's row
// is sold. A row already replaced matches no pair, so a redraw with it changes nothing.
const ShopRow* RowForThisGame(const ShopRow* row) {
  if (!IsEventGame()) return row;
  for (const EventTwin& twin : kEventTwins) {
    if (twin.mainRow != row->key) continue;
    if (const ShopRow* eventRow = Metadata::Shop().GetInfo(twin.eventRow)) return eventRow;
  }
  return row;
}

bool IsTutorialDone() { return Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE); }

void ReportChest(const ShopRow& row) {
  // Event chests share the entries of their twins: 99002 is displayed as 90003 and logged as
  // "buy_epic". An id without an entry keeps this default.
  ChestEvent event{ChestLook::Of(row.ItemIdx).displayIdx, LogType::CHEST, "buy_"};
  for (const ChestEvent& known : kChestEvents) {
    if (known.displayIdx == event.displayIdx) event = known;
  }
  FirebaseHelper::LogEventWithParameter(event.type, event.contents,
                                        row.IsTimePriceType()
                                            ? AdRewardParameters(Me::Home())
                                            : FirebaseHelper::Parameters{SeasonParameter()});
}

}  // namespace

CW_COMPONENT(PopupShopChestItem);

void PopupShopChestItem::Bind(Binder& bind) {
  PopupShopBaseItem::Bind(bind);
  bind.Ref("SpriteImage", SpriteImage);
  bind.Ref("btnBuy", BtnPrcie);
  bind.Ref("chestDescLabel", chestDescLabel);
  bind.Ref("chestNameLabel", chestNameLabel);
  bind.Ref("nameLabelBackground", nameLabelBackground);
  bind.Ref("rays", rays);
  bind.Ref("redDotObject", redDotObject);
  bind.Ref("stickerObject", stickerObject);
  bind.Click("OnClickShowInfo", &PopupShopChestItem::OnClickShowInfo);
}

bool PopupShopChestItem::IsTutorialGift(const ShopRow& row) {
  return row.TutorialAvailable == 0 && row.IsTimePriceType() && !IsTutorialDone();
}

void PopupShopChestItem::Init(const ShopRow* row) {
  shopInfo = RowForThisGame(row);
  if (const ChestRow* chest = Metadata::Chest().GetInfo(shopInfo->ItemIdx)) {
    SpriteImage->SetPicture(chest->Img);
  }
  const ChestLook look = ChestLook::Of(shopInfo->ItemIdx);
  chestDescLabel->SetKey(look.DescriptionKey());
  chestNameLabel->SetKey(look.NameKey());
  chestNameLabel->SetOutlineColor(look.outline);
  nameLabelBackground->SetTint(look.banner);
  rays->SetTint(look.banner);
  DrawPrice();
  stickerObject->Show(*shopInfo);
  DrawGift();
}

void PopupShopChestItem::DrawGift() {
  const bool isGift = IsTutorialGift(*shopInfo);
  // The guide's arrow stands over the description.
  chestDescLabel->Owner().SetActive(!isGift);
  // Init runs at every redraw, so an arrow that still stands is kept instead of adding another.
  if (isGift && !arrow) {
    arrow = TycoonFacade::mainUI()->ShowTutorialArrow(*GetButtonObject(), ARROWPOSTYPE::TOP);
  }
}

void PopupShopChestItem::DrawPrice() {
  const bool isTimed = shopInfo->IsTimePriceType();
  const int remaining =
      isTimed ? Me::Home().shopData.GetRemainingOpenFreeChestSec(shopInfo->Time_idx) : 0;
  isCountingDown = remaining > 0;
  // With 45 seconds left the chest is not available; at 0 it is. A chest with a price also has 0
  // here, which is why isTimed is checked as well.
  isAvailable = isTimed && !isCountingDown;
  redDotObject->SetActive(isAvailable);
  if (isTimed) {
    BtnPrcie->ShowTimePrice(remaining, IsTutorialGift(*shopInfo));
  } else {
    BtnPrcie->ShowItemPrice(shopInfo->PriceIdx, shopInfo->PriceValue);
  }
}

Object* PopupShopChestItem::GetButtonObject() const { return &BtnPrcie->Owner(); }

void PopupShopChestItem::OnEnable() { LogInfo("On Enable"); }

void PopupShopChestItem::OnUpdate() {
  if (!isCountingDown || !ticker.Tick()) return;
  DrawPrice();
  // Reached once when the time runs out: DrawPrice has cleared isCountingDown, so the next frame
  // stops at the check above.
  if (PopupShop* shop = PopupShop::Current(); shop != nullptr && !isCountingDown) {
    shop->UpdatePopupShop();
  }
}

void PopupShopChestItem::OnClickBuy() {
  if (shopInfo->IsInapp() || shopInfo->IsTimePriceType()) return Buy(this, *shopInfo);
  OnClickShowInfo();
}

void PopupShopChestItem::OnClickShowInfo() {
  // A chest that the tables do not describe has nothing to show, and is not sold.
  if (Metadata::Chest().GetInfo(shopInfo->ItemIdx) == nullptr) return;
  const ChestLook look = ChestLook::Of(shopInfo->ItemIdx);
  // The popup gets the row shown now, so its purchase stays the same if the cell is redrawn or
  // destroyed.
  TycoonFacade::mainUI()->OpenBuyChestPopup(
      std::to_string(shopInfo->key), *shopInfo, shopInfo->PriceIdx, shopInfo->PriceValue,
      shopInfo->Time_idx, look.banner, look.outline,
      [cell = Handle<PopupShopChestItem>(this), row = shopInfo] { Buy(cell, *row); });
}

// The row must live until the purchase completes, as the completion keeps a reference to it.
void PopupShopChestItem::Buy(const Handle<PopupShopChestItem>& cell, const ShopRow& row) {
  MainUI& hub = *TycoonFacade::mainUI();
  PopupShop* shop = PopupShop::Current();
  const bool endsTutorial = row.TutorialAvailable == 0 && !IsTutorialDone();

  const bool began =
      Me::Home().shopData.BuyChest(&row, [&row](PurchaseResult result) { Reset(row, result); });
  if (!began && shop != nullptr) shop->EndBuy();

  if (endsTutorial) {
    // Set before the redraw below, so that the cell is no longer a gift and its description
    // returns.
    Me::Home().AddTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE);
    hub.ClearTutorialArrows();
    if (cell) {
      cell->DrawPrice();
      cell->DrawGift();
    }
    if (shop != nullptr && Me::Home().raceData.isRaceOpen()) shop->openRacePopop = true;
  }
  hub.UpdateShopAds(true);
}

void PopupShopChestItem::Reset(const ShopRow& row, PurchaseResult result) {
  if (PopupShop* shop = PopupShop::Current()) shop->UpdatePopupShop();
  // The shop is refreshed whatever the result, but only a success after the tutorial is reported.
  if (result == PurchaseResult::Success && IsTutorialDone()) ReportChest(row);
}

}  // namespace cw

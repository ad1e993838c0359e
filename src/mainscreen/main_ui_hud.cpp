// The operations of `MainUI` on the HUD and its widgets.

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "mainscreen/hub/hud_bar.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/side/bolt_exchange_button.h"
#include "mainscreen/side/event_enter_button_ui.h"
#include "mainscreen/side/part_time_button.h"
#include "mainscreen/side/right_other_info_ui.h"
#include "mainscreen/side/spin_bingo_button.h"
#include "shop/boosts/ads_time_button.h"
#include "shop/vip/vip_item_indicator.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {

// Precondition for this and the next two setters: the HUD must hold a counter for the index, since
// the result is dereferenced at once. The caller passes the text already formatted.
void MainUI::UpdateGold(std::string_view text) {
  hud->CounterOf(DataIndex::GoldIdx)->SetText(text);
}

void MainUI::UpdateCash(std::string_view text) {
  hud->CounterOf(DataIndex::CashIdx)->SetText(text);
}

void MainUI::UpdateCard(std::string_view text) {
  hud->CounterOf(DataIndex::UpgradeCardItem)->SetText(text);
}

Rect MainUI::HudOpenOver(const Rect& area) const { return hud->OpenOver(area); }

// An empty optional is handed on as it is, so the case of no text is settled by the HUD's drawing.
void MainUI::UpdateAdCoin(std::optional<std::string_view> text) { hud->DrawAdCoin(text); }

void MainUI::UpdateShopAds(bool init) { hud->DrawFreeItem(init); }

void MainUI::LockGoShopButtons() { hud->ShowGoShopButtons(false); }

void MainUI::UnlockGoShopButtons() { hud->ShowGoShopButtons(true); }

void MainUI::ActiveBottomMenus(bool active) { hud->ShowBottomMenus(active); }

bool MainUI::IsShopOpen() const { return hud->IsShopOpen(); }

void MainUI::OutUIs() { hud->SlideOut(); }

void MainUI::InUIs() { hud->SlideIn(); }

void MainUI::UpdateInventoryRedDot() { hud->DrawInventoryRedDot(); }

void MainUI::SetCollectionRedDot(bool shown) { hud->ShowCollectionRedDot(shown); }

void MainUI::UpdateShareBtn() { hud->DrawShareButton(); }

void MainUI::CheatActiveUIs() { hud->ToggleCheatObjects(); }

Object& MainUI::BtnShop() const { return hud->ShopButton(); }

Object& MainUI::BtnInventory() const { return hud->InventoryButton(); }

// An item without a counter on the HUD yields the zero vector instead of an error.
Vec2 MainUI::GetUILabelPosition(int itemId) const {
  const Label* counter = hud->CounterOf(itemId);
  return counter != nullptr ? counter->Owner().WorldPosition() : Vec2{};
}

// Fills the references that the methods below dereference without a test, so binding has to come
// before them.
void MainUI::BindWidgets(Binder& bind) {
  bind.Ref("questUI", questUI);
  bind.Ref("btnExchange", btnExchange);
  bind.Ref("btnPartTime", btnPartTime);
  bind.Ref("btnBingoSpin", btnBingoSpin);
  bind.Ref("rightOtherInfoUI", rightOtherInfoUI);
  bind.Ref("btnEventEnter", btnEventEnter);
  bind.Ref("btnAdsX2", btnAdsX2);
}

// Unlike UpdateQuestUI, this does not ask whether the quest UI is active before it calls it.
void MainUI::TickWidgets() {
  btnExchange->AddTime();
  questUI->DrawTimeAttackIcon();
}

// The record's kind decides which button may appear, so they are not both shown. An event record
// shows part-time if employing is enabled; any other record shows the bingo spin once the shop is
// open.
void MainUI::ShowSideButtons() {
  UserData& record = Me::Home();
  SetActive(btnPartTime, record.IsEventRecord() && record.eventData.EnableEmployPartTime());
  SetActive(btnBingoSpin, !record.IsEventRecord() && IsShopOpen());
}

// The state is set before the refresh because UpdateQuestUI skips an inactive quest UI; the other
// order would show old content.
void MainUI::ActiveQuestUI(bool active) {
  questUI->SetActive(active);
  UpdateQuestUI();
}

void MainUI::UpdateQuestUI() {
  if (questUI->IsActive()) questUI->UpdateAll();
}

void MainUI::DrawEventPoint() { questUI->DrawEventPoint(); }

void MainUI::UpdateExchangeBtn() { btnExchange->RedrawButton(); }

void MainUI::InitAdsTimeButton() { btnAdsX2->Init(); }

void MainUI::InitBingoSpinButton() { btnBingoSpin->Init(); }

void MainUI::UpdateBingoSpinButton() { btnBingoSpin->UpdateBingoSpinButton(); }

// The event is drawn in two widgets, and both are redrawn together so that they agree.
void MainUI::DrawEventEnterButton() {
  btnEventEnter->DrawEventButton();
  rightOtherInfoUI->drawEventButton();
}

}  // namespace cw

/*
 * Decides when the hub's parts may appear: it runs the loading screens, the covers and the queue
 * of waiting popups. Init lays out the stage before the per-second work may begin, while the queue
 * is polled on each frame without a loading screen. Defer runs an opening or stores it, and stored
 * ones are released through NextOpenDirectionQueue, by the fade's hook as well as by the poll. The
 * loading methods find their screen through loadingScreen(), so loadingType decides which one they
 * touch.
 */
#include "mainscreen/main_ui.h"

#include <algorithm>
#include <utility>

#include "core/game_type.h"
#include "engine/base/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "mainscreen/hub/hub_effects.h"
#include "mainscreen/hub/hud_bar.h"
#include "mainscreen/hub/new_card_showcase.h"
#include "mainscreen/hub/opening_queue.h"
#include "mainscreen/tutorial/tutorial_guides.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"
#include "ui/loading_screen.h"
#include "ui/popup/back_button_listener.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

void RenewAdTicketPurchases() {
  UserData& record = Me::Home();
  if (record.remainAdTicketBuyCount < Tuning().slot_ticket_limit &&
      record.IsResetAdTicketAvailable()) {
    record.ResetRemainAdTicketBuyCount();
  }
}

// In an event game the exchange is due once that game's event has closed, until the record marks
// it as done. Elsewhere a positive result from the calendar is enough.
bool IsClosingExchangeDue() {
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  if (!IsEventGame()) return calendar.GetEnableExchangeEvent() > 0;
  return calendar.IsClosedEvent(CurrentGameType()) && !Me::Home().eventData.isCloseExChange;
}

}  // namespace

CW_COMPONENT(MainUI);

void MainUI::Bind(Binder& bind) {
  bind.Ref("hud", hud);
  bind.Ref("effects", effects);
  bind.Ref("guides", guides);
  bind.Ref("openings", openings);
  bind.Ref("showcase", showcase);
  bind.Ref("defaultLoadingScene", defaultLoadingScene);
  bind.Refs("loadingScreen", loadingScreens);
  bind.Ref("ObjectLock", ObjectLock);
  bind.Ref("loadingDimObject", loadingDimObject);
  BindWidgets(bind);
}

void MainUI::OnCreate() {
  TycoonFacade::SetMainUI(this);
  Ports::Connect<MainScreenPort>(this);
}

void MainUI::Init() {
  ResetUIPerStage();
  hud->Init();
  ShowSideButtons();
  // Set last, so that OnSecond does not run before the stage and the HUD are laid out.
  initUI = true;
}

void MainUI::ResetUIPerStage() {
  hud->DrawStage();
  UpdateQuestUI();
  CheckVipVisible();
  BookingAction();
}

// The first waiting popup opens as the loading screen's fade ends.
void MainUI::BookingAction() {
  loadingScreen()->OnHide = WhileAlive(this, [this] { NextOpenDirectionQueue(); });
}

void MainUI::OnUpdate() {
  // Polled because the queue gets no signal when its popup closes; without this, only the first
  // opening after a fade would appear.
  if (!IsLoadingScreenUp()) NextOpenDirectionQueue();
  if (initUI && ticker.Tick()) OnSecond();
}

// New cards and rewards are shown first, window and floor, so that no waiting popup stands over
// them: a purchase may open a chest as its window closes.
void MainUI::NextOpenDirectionQueue() {
  if (!popupNewObj && !rewardPresenter && !showcase->IsPlaying()) openings->Advance();
}

void MainUI::OnSecond() {
  UpdateShopAds(/*init=*/false);
  RenewAdTicketPurchases();
  TickWidgets();
  ShowSideButtons();
  CheckEventPeriod();
  if (interstitial_AdsCool > 0) --interstitial_AdsCool;
}

// The exchange may be among the openings that still wait, so it is not asked for before they end.
void MainUI::CheckEventPeriod() {
  if (eventPopup || IsLoadingScreenUp() || !openings->IsEmpty()) return;
  if (IsClosingExchangeDue()) OpenEventClosePopup();
}

LoadingScreen* MainUI::loadingScreen() const {
  // Both cases must leave before the index is computed: with an empty list size() - 1 would wrap
  // around, and a negative type would turn into a huge unsigned number and pick the last screen.
  if (loadingScreens.empty() || loadingType < 0) return defaultLoadingScene.Get();
  // With three screens, type 1 picks index 1, and type 5 picks min(5, 2) = 2.
  const auto& screen =
      loadingScreens[std::min<std::size_t>(loadingType, loadingScreens.size() - 1)];
  return screen ? screen.Get() : defaultLoadingScene.Get();
}

bool MainUI::IsLoadingScreenUp() const { return loadingScreen()->Owner().IsActiveSelf(); }

void MainUI::ActiveLoadingScreen(int gameType, bool isActive) {
  // The last load's screen may still be fading, and its hook would open popups behind the new one.
  loadingScreen()->SetAlpha(0);
  // From here on loadingScreen() means the new type's screen, so the old one has to be blanked
  // before this.
  loadingType = gameType;
  if (!isActive) return loadingScreen()->SetAlpha(0);
  loadingScreen()->Show();
  SetValueLoading(0);
}

void MainUI::SetValueLoading(float value) { loadingScreen()->SetValue(value); }

void MainUI::ActiveLoadingDimObject(bool isActive) {
  // Otherwise the timer of an earlier timed cover would switch this one off.
  StopRoutine(dimTimer);
  loadingDimObject->SetActive(isActive);
}

// A new call replaces the running time: 3 seconds asked for at 0 and again at 2 end at 5, not at
// 3.
void MainUI::ActiveLoadingDimObject(float duration) {
  ActiveLoadingDimObject(true);
  dimTimer = After(duration, [this] { loadingDimObject->SetActive(false); });
}

void MainUI::Lock(bool isLock) { ObjectLock->SetActive(isLock); }

back_button_listener& MainUI::backButtonListener() const {
  return *Owner().Get<back_button_listener>();
}

// Subtracting half the screen moves the origin to the centre: on a screen of 1080 by 1920, the
// point (540, 960) becomes (0, 0).
Vec2 MainUI::GetScreenPos(const Camera& camera, Vec2 worldPosition) {
  return camera.WorldToScreen(worldPosition) - Screen::Current().Size() / 2;
}

popup_base_ui* MainUI::CreatePopup(Object& parent, std::string_view path,
                                   const popup_data* popupData) {
  Object* instance = UIHelper::AddChild(&parent, path);
  if (instance == nullptr) return nullptr;
  auto* popup = instance->Get<popup_base_ui>();
  if (popup == nullptr) {
    LogError("{} is not a popup", path);
    // The instance already hangs under the parent, so it would stay there if only null were
    // returned.
    instance->Destroy();
    return nullptr;
  }
  popup->Init(popupData);
  return popup;
}

// Only the loading screen is asked about. Once it is down a new opening runs at once, even ahead
// of those still waiting in the queue.
void MainUI::Defer(Opening opening) {
  if (IsLoadingScreenUp()) return AddOpenDirection(std::move(opening));
  opening();
}

void MainUI::AddOpenDirection(Opening opening) { openings->Add(std::move(opening)); }

void MainUI::ClearOpenDirection() { openings->Clear(); }

void MainUI::OpenNoticePopup(PopupNotice::E_NOTICE_POPUP type, Action okCB) {
  if (auto* popup = CreatePopup<PopupNotice>(PopupNotice::kTemplate)) {
    popup->showNoticePopup(type, std::move(okCB));
  }
}

bool MainUI::IsBackKeyLocked() const { return ObjectLock->IsActiveSelf() || showcase->IsPlaying(); }

bool MainUI::IsBusy() const {
  return IsLoadingScreenUp() || loadingDimObject->IsActiveSelf() || guides->IsSpeaking();
}

void MainUI::AskToQuit(Action quit) {
  OpenNoticePopup(PopupNotice::E_NOTICE_POPUP::EXIT, std::move(quit));
}

void MainUI::CheckNewObject() { showcase->CheckNewObject(); }

}  // namespace cw

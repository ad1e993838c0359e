/*
 * Runs the event window: chooses the page to open with, switches between the three tabs, and
 * covers a page whose game is not the one now running. Show stores the event first, because the
 * pages, the point total and the red dot are all looked up by it. After that, setTap is the one
 * way to change pages: it records the tab, redraws the row, hands the event to the chosen page and
 * ends with the cover. The point total and the red dot are kept up by signals, from the event's
 * record and from the pass page.
 */
#include "events/points/popup_use_event_point.h"

#include "core/const_string.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/points/invest_page.h"
#include "events/points/point_pass_page.h"
#include "events/points/roulette_page.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {

using enum E_USEPOINTTYPE;

CW_COMPONENT(PopupUseEventPoint);

void PopupUseEventPoint::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("lbEventTitle", lbTitle);
  // Both lists are indexed by the value of E_USEPOINTTYPE, so the order of their entries has to
  // follow that enum.
  bind.Refs("btnTaps", btnTaps);
  bind.Refs("nodeTaps", nodeTaps);
  bind.Ref("pointPassTapRedDotObject", pointPassTapRedDotObject);
  bind.Ref("roulette", roulette);
  bind.Ref("investments", investments);
  bind.Ref("pass", pass);
  bind.Ref("eventCurrencyInfoObject", eventCurrencyInfoObject);
  bind.Ref("eventCurrencySprite", eventCurrencySprite);
  bind.Ref("lbEventPoint", lbEventPoint);
  bind.Ref("eventLeftTimeInfoObject", eventLeftTimeInfoObject);
  bind.Ref("eventLeftTimeInfoLabel", eventLeftTimeInfoLabel);
  bind.Ref("disablePanel", disablePanel);
  bind.Ref("disableInfoLabelHome", disableInfoLabelHome);
  bind.Ref("disableInfoLabel", disableInfoLabel);
  bind.Ref("disableButtonLabel", disableButtonLabel);
  bind.Click("onClick_GoHome", &PopupUseEventPoint::onClick_GoHome);
}

void PopupUseEventPoint::OnCreate() {
  for (int i = 0; i < std::ssize(btnTaps); ++i) {
    // The index is captured by value, since the loop variable is gone when the click comes.
    btnTaps[i]->onClick.Connect(this, [this, i] { setTap(static_cast<E_USEPOINTTYPE>(i)); });
  }
  pass->onRedrawn.Connect(this, &PopupUseEventPoint::DrawRedDot);
  ReportVideoOffer();
}

void PopupUseEventPoint::Show(int type) {
  shownEvent = type;
  // Taken before the opening motion moves the window.
  TycoonFacade::mainUI()->PointPassTapUIPosition =
      btnTaps[static_cast<int>(E_POINTPASS)]->Owner().WorldPosition();
  // The inherited overload without arguments, which Show(int) would hide but for the using
  // declaration in the class.
  Show();
  lbTitle->SetKey(Format("event_title_{0}", type));
  eventCurrencySprite->SetPicture(ConstString::GetEventPointIcon(type));
  FollowPoints();
  // With isInit, the page is set even if the wheel still counts as spinning.
  setTap(IsEventGame() ? E_ROULETTE : E_POINTPASS, /*isInit=*/true);
  DrawRedDot();
}

void PopupUseEventPoint::FollowPoints() {
  EventData& event = Me::GetHomeType(shownEvent).eventData;
  // The signal tells only of later changes, so the present total is drawn by hand just after.
  event.OnChangeEventPoint.Connect(this, &PopupUseEventPoint::updatePoint);
  updatePoint(event.point);
}

void PopupUseEventPoint::updatePoint(const BigInt& point) {
  lbEventPoint->SetText(Util::ConvertNumberToShort(point));
}

void PopupUseEventPoint::OnUpdate() {
  if (mCurrentTap != E_POINTPASS) return;
  eventLeftTimeInfoLabel->SetText(
      Metadata::EventPeriod().GetEventRemainTimeStr(shownEvent, /*pre=*/false));
}

// Picking the tab that is already shown is not skipped: its page gets its data again, which
// onClick_GoHome relies on after a switch.
void PopupUseEventPoint::setTap(E_USEPOINTTYPE tap, bool isInit) {
  if (roulette->IsSpinning() && !isInit) return;
  // Set before DrawTabs and DrawCover, as both read the tab from this field.
  mCurrentTap = tap;
  DrawTabs();
  if (tap == E_ROULETTE) roulette->Open(shownEvent);
  if (tap == E_INVEST) investments->setInvestData(shownEvent);
  if (tap == E_POINTPASS) pass->setPointPassData(shownEvent);
  eventCurrencyInfoObject->SetActive(tap != E_POINTPASS);
  eventLeftTimeInfoObject->SetActive(tap == E_POINTPASS);
  DrawCover();
}

void PopupUseEventPoint::DrawTabs() {
  for (int i = 0; i < std::ssize(btnTaps); ++i) {
    // With E_INVEST, value 1, node 1 shows and button 1 lifts, while buttons 0 and 2 take the
    // plain picture and play back down.
    const bool selected = i == static_cast<int>(mCurrentTap);
    nodeTaps[i]->SetActive(selected);
    btnTaps[i]->SetNormalSprite(selected ? "Bg_Quest_0" : "Bg_Quest_1");
    Tween& lift = *btnTaps[i]->Owner().Get<Tween>();
    selected ? lift.PlayForward() : lift.PlayReverse();
  }
}

int PopupUseEventPoint::GameOfPage() const {
  return mCurrentTap == E_POINTPASS ? kMainGameType : shownEvent;
}

void PopupUseEventPoint::DrawCover() {
  const bool isPass = mCurrentTap == E_POINTPASS;
  // The texts below are set even when the panel stays hidden, so they fit the tab whenever it
  // shows.
  disablePanel->SetActive(GameOfPage() != CurrentGameType());
  disableInfoLabelHome->SetKey(isPass ? "str_get_pass_reward" : "str_go_event");
  disableInfoLabel->SetKey(isPass ? "str_event_period_desc" : "str_gotoevent_desc");
  disableButtonLabel->SetKey(isPass ? "str_gotomain_btn" : "str_gotoevent_btn");
}

void PopupUseEventPoint::DrawRedDot() {
  pointPassTapRedDotObject->SetActive(Me::GetHomeType(shownEvent).eventData.IsRewardAvailable());
}

void PopupUseEventPoint::onClick_GoHome() {
  if (GameOfPage() == CurrentGameType()) return;
  TycoonFacade::ChangeGame(GameOfPage(), WhileAlive(this, [this] {
                             // The switch has dropped every listener of the record.
                             FollowPoints();
                             // The same tab once more, so that the page reloads and the cover is
                             // judged against the game now running.
                             setTap(mCurrentTap);
                           }));
}

void PopupUseEventPoint::OnClickClose() {
  // A press during a spin is dropped, not kept for later.
  if (!roulette->IsSpinning()) popup_base_ui::OnClickClose();
}

void PopupUseEventPoint::unlockPremium() { pass->unlockPremium(); }

void PopupUseEventPoint::redrawPointPassItem() { pass->redrawPointPassItem(); }

void PopupUseEventPoint::redrawPointPassAlarmPos() { pass->redrawPointPassAlarmPos(); }

}  // namespace cw

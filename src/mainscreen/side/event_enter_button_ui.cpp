/*
 * Shows one of four states: the way home from an event, a lock, an offered event, or no event.
 * DrawEventButton and OnClick_EventEnter each work the state out anew and test the cases in the
 * same order, so a change to one needs the same change in the other. Once an event's remaining
 * time has been drawn, isStartTimer stays set and every tick redraws the button, which lets it
 * change state when the event ends.
 */
#include "mainscreen/side/event_enter_button_ui.h"

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace {

// Asks the main record, so stages reached inside an event do not count.
bool AreEventsLocked() { return Me::GetBaseHome().CurrentStageIdx() < Tuning().event_appear_stage; }

// Counts from the base index: a threshold of 105 over a base of 100 would give 5.
int UnlockStageNumber() { return Tuning().event_appear_stage - DataIndex::StageBaseIdx; }

/// The running or announced event, if it can be played; else 0.
int OfferedEvent() {
  const int idx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/false);
  // A record is enough to offer the event; without one, its first stage must be in the stage
  // table.
  if (idx == 0 || Me::IsHomeData(idx)) return idx;
  return Metadata::Stage().GetInfo(idx, DataIndex::FirstStageIdx) != nullptr ? idx : 0;
}

}  // namespace

CW_COMPONENT(EventEnterButtonUI);

void EventEnterButtonUI::Bind(Binder& bind) {
  bind.Ref("spLocked", spLocked);
  bind.Ref("spIcon", spIcon);
  bind.Ref("lbTime", lbTime);
  bind.Ref("lbEvent", lbEvent);
  bind.Click("OnClick_EventEnter", &EventEnterButtonUI::OnClick_EventEnter);
}

void EventEnterButtonUI::OnUpdate() {
  if (isStartTimer && ticker.Tick()) DrawEventButton();
}

void EventEnterButtonUI::DrawEventButton() {
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int eventIdx = IsEventGame() || AreEventsLocked() ? 0 : OfferedEvent();
  lbEvent->SetActive(eventIdx != 0);
  SetActive(spLocked, !IsEventGame() && AreEventsLocked());
  if (IsEventGame()) {
    isStartTimer = true;
    Draw("Icon_Home", calendar.GetEventRemainTimeStr(CurrentGameType(), /*pre=*/false));
  } else if (AreEventsLocked()) {
    Draw("Ui_Lock", LocalizeFormat("icon_event_stage", UnlockStageNumber()));
  } else if (eventIdx != 0) {
    isStartTimer = true;
    // For an event that is announced but not running yet, pre is true.
    Draw(ConstString::GetEventPointIcon(eventIdx),
         calendar.GetEventRemainTimeStr(eventIdx, /*pre=*/!calendar.IsEvent(eventIdx)));
  } else {
    Draw("icon_pass_NY", {});
  }
}

void EventEnterButtonUI::Draw(std::string_view icon, std::string_view caption) {
  spIcon->SetPicture(icon);
  lbTime->SetText(caption);
  SetActive(lbTime, !caption.empty());
}

void EventEnterButtonUI::OnClick_EventEnter() {
  MainUI& hub = *TycoonFacade::mainUI();
  if (IsEventGame()) {
    TycoonFacade::ChangeGame(kMainGameType);
  } else if (AreEventsLocked()) {
    hub.ShowToastMessage(LocalizeFormat("toast_cannot_event_stage", UnlockStageNumber()));
  } else if (const int eventIdx = OfferedEvent(); eventIdx != 0) {
    hub.OpenEventEnterPopup(eventIdx);
  } else {
    hub.ShowToast("toast_cannot_event_period");
  }
}

}  // namespace cw

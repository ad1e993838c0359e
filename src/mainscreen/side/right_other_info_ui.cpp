/*
 * Shows a reward button for the running event, with a red dot when a reward can be taken. A first
 * call to drawAll or drawEventButton from outside is needed, since the ticks redraw nothing until
 * drawEventButton has found an event. From then on isEventTimer stays set, so the button can go
 * away after the event and come back with the next one.
 */
#include "mainscreen/side/right_other_info_ui.h"

#include "core/data_index.h"
#include "engine/scene/scene.h"
#include "engine/widgets/layout.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"
#include "tables/stages/stage_info.h"

namespace cw {

CW_COMPONENT(RightOtherInfoUI);

void RightOtherInfoUI::Bind(Binder& bind) {
  bind.Ref("btnEventReward", btnEventReward);
  bind.Ref("eventRewardArrow", eventRewardArrow);
  bind.Ref("redDotObject", redDotObject);
  bind.Click("onClick_EventReward", &RightOtherInfoUI::onClick_EventReward);
}

void RightOtherInfoUI::OnUpdate() {
  if (ticker.Tick() && isEventTimer) drawEventButton();
}

void RightOtherInfoUI::drawAll() {
  drawEventButton();
  // Comes after the button was shown or hidden, so that the layout works with its final state.
  Owner().Get<Layout>()->Reposition();
}

void RightOtherInfoUI::drawEventButton() {
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  if (eventIdx == 0) return btnEventReward->SetActive(false);
  isEventTimer = true;
  const bool hasRecord = Me::IsHomeData(eventIdx);
  const bool isOpen = Me::Home().CurrentStageIdx() >= Tuning().event_appear_stage &&
                      Metadata::Stage().GetInfo(eventIdx, DataIndex::FirstStageIdx) != nullptr;
  btnEventReward->SetActive(hasRecord || isOpen);
  // Without a record, GetHomeType is not asked at all.
  redDotObject->SetActive(hasRecord && Me::GetHomeType(eventIdx).eventData.IsRewardAvailable());
}

void RightOtherInfoUI::showEventRewardArrow(bool active) { eventRewardArrow->SetActive(active); }

void RightOtherInfoUI::onClick_EventReward() {
  TycoonFacade::mainUI()->OpenUseEventPoint(
      Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/false));
}

}  // namespace cw

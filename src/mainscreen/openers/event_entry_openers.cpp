// The main screen's openers of the event window and of the promotion shown on entering an event.

#include "core/game_type.h"
#include "events/entry/popup_enter_event.h"
#include "events/entry/popup_legend_card.h"
#include "mainscreen/main_ui.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {

void MainUI::OpenEventEnterPopup(int eventIdx) {
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  if (!calendar.IsPreEvent(eventIdx) && !calendar.IsEvent(eventIdx)) return;
  Defer([this, eventIdx]() -> popup_base_ui* {
    // The open window keeps its event; the openings that wait stay behind it.
    if (eventPopup) {
      eventPopup->DrawInfo();
      return eventPopup.Get();
    }
    eventPopup = CreatePopup<PopupEnterEvent>(PopupEnterEvent::kTemplate);
    if (eventPopup) eventPopup->Show(eventIdx);
    return eventPopup.Get();
  });
}

void MainUI::OpenEventClosePopup() {
  Defer([this]() -> popup_base_ui* {
    // In an event game it is that event's exchange; in the main game, the oldest one still due.
    const EventPeriodInfo& calendar = Metadata::EventPeriod();
    const int eventIdx = IsEventGame() ? CurrentGameType() : calendar.GetEnableExchangeEvent();
    if (eventIdx <= 0 || !calendar.IsClosedEvent(eventIdx)) return nullptr;
    if (eventPopup) {
      eventPopup->Show(eventIdx);
      return eventPopup.Get();
    }
    eventPopup = CreatePopup<PopupEnterEvent>(PopupEnterEvent::kTemplate);
    if (eventPopup) eventPopup->Show(eventIdx);
    return eventPopup.Get();
  });
}

void MainUI::OpenLegendCardPopup(int eventIdx) {
  Defer([this, eventIdx]() -> popup_base_ui* {
    auto* popup = CreatePopup<PopupLegendCard>(PopupLegendCard::kTemplate);
    if (popup != nullptr) popup->ShowLegendPopup(eventIdx);
    return popup;
  });
}

}  // namespace cw

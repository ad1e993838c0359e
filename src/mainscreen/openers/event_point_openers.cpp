/*
 * Opens the event point popup through ReplacePopup, tracked in useEventPointPopup, for an event
 * type.
 */
#include "events/points/popup_use_event_point.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenUseEventPoint(int eventType) {
  if (auto* popup = ReplacePopup(useEventPointPopup, PopupUseEventPoint::kTemplate)) {
    popup->Show(eventType);
  }
}

}  // namespace cw

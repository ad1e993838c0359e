/*
 * Opens the premium pass popup through ReplacePopup, tracked in premiumPassPopup, for an event
 * type.
 */
#include "events/pass/popup_premium_pass.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenPremiumPassPopup(int eventType) {
  if (auto* popup = ReplacePopup(premiumPassPopup, PopupPremiumPass::kTemplate)) {
    popup->Show(eventType);
  }
}

}  // namespace cw

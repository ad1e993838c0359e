// The main screen's openers of the options and of the small prompts.

#include <utility>

#include "engine/base/log.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/options/popup_setting.h"
#include "mainscreen/prompts/popup_idfa.h"
#include "mainscreen/prompts/popup_other_game.h"
#include "mainscreen/prompts/popup_review.h"
#include "mainscreen/prompts/popup_share.h"

namespace cw {

void MainUI::OpenOptionPopup() {
  if (auto* popup = CreatePopup(PopupSetting::kTemplate)) popup->Show();
}

void MainUI::OnClickSocialShare() {
  if (auto* popup = CreatePopup(PopupShare::kTemplate)) popup->Show();
}

void MainUI::OpenOtherGamePopup(Action hideCB) {
  auto* popup = CreatePopup<PopupOtherGame>(PopupOtherGame::kTemplate);
  if (popup != nullptr) popup->ShowOtherGame(std::move(hideCB));
}

// Creates the popup without showing it, so that OpenReviewPopup can show it later. The result may
// be null, which OpenReviewPopup accepts.
PopupReview* MainUI::PrepareReviewPopup() {
  LogInfo("Review Test: Prepare And Hide");
  return CreatePopup<PopupReview>(PopupReview::kTemplate);
}

void MainUI::OpenReviewPopup(PopupReview* pci) {
  // A handle is kept instead of the raw pointer because the prepared popup may be destroyed while
  // this opening waits. The handle is then empty, as it is for a null pci, and a new popup is
  // created.
  Defer([this, prepared = Handle<PopupReview>(pci)]() -> popup_base_ui* {
    popup_base_ui* popup = prepared ? prepared.Get() : CreatePopup(PopupReview::kTemplate);
    LogInfo("Review Test: Show");
    if (popup != nullptr) popup->Show();
    return popup;
  });
}

void MainUI::OpenIDFAPopup() {
  // The closure returns the popup, or null if creation failed, so Defer learns what was opened.
  Defer([this] {
    popup_base_ui* popup = CreatePopup(PopupIDFA::kTemplate);
    if (popup != nullptr) popup->Show();
    return popup;
  });
}

}  // namespace cw

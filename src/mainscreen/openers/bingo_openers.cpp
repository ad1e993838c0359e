/*
 * Opens the bingo spin popup through ReplacePopup, tracked in bingoSpinPopup.
 */
#include "events/bingo/popup_bingo_spin.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenBingoSpinPopup() {
  if (auto* popup = ReplacePopup(bingoSpinPopup, PopupBingoSpin::kTemplate)) popup->Show();
}

}  // namespace cw

// Openers whose popups are still being built: they log and open nothing.
#include "core/debug.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenPremiumPassPopup(int) { LogWarning("premium pass popup not built"); }

}  // namespace cw

// Openers whose popups are still being built: they log and open nothing.
#include "core/debug.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenEventEnterPopup(int) { LogWarning("event entry popup not built"); }

void MainUI::OpenEventClosePopup() { LogWarning("event close popup not built"); }

void MainUI::OpenLegendCardPopup(int) { LogWarning("legend card popup not built"); }

}  // namespace cw

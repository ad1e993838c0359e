// Openers whose popups are still being built: they log and open nothing.
#include "core/debug.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenPackagePopup() { LogWarning("package popup not built"); }

void MainUI::OpenLastEventPackPopup() { LogWarning("last event pack popup not built"); }

}  // namespace cw

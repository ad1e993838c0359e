// Openers whose popups are still being built: they log and open nothing.
#include "core/debug.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenSaveDataPopup() { LogWarning("save data popup not built"); }

void MainUI::OpenLoadDataPopup() { LogWarning("load data popup not built"); }

}  // namespace cw

// Openers whose popups are still being built: they log and open nothing.
#include "core/debug.h"
#include "mainscreen/main_ui.h"

namespace cw {

void MainUI::OpenStageRacePopup() { LogWarning("stage race popup not built"); }

PageWorldmap* MainUI::OpenWorldmapPopup(int, int) {
  LogWarning("world map not built");
  return nullptr;
}

}  // namespace cw

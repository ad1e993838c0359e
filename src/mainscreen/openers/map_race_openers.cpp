/*
 * Opens the stage race popup, which waits its turn through Defer, and the world map, which opens
 * at once so that its caller gets the page back.
 */
#include <string>

#include "core/game_type.h"
#include "events/race/popup_stage_race.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/worldmap/page_worldmap.h"

namespace cw {

void MainUI::OpenStageRacePopup() {
  Defer([this]() -> popup_base_ui* {
    auto* popup = CreatePopup<PopupStageRace>(PopupStageRace::kTemplate);
    if (popup != nullptr) popup->showStageRacePopup();
    return popup;
  });
}

PageWorldmap* MainUI::OpenWorldmapPopup(int currentStageIdx, int nextStageIdx) {
  // A map that is already open is reset to the new stages, so no second one is stacked on it.
  if (worldmapPopup) {
    worldmapPopup->Reset(currentStageIdx, nextStageIdx);
    return worldmapPopup.Get();
  }
  // Event games use a separate template, named by the suffix.
  const std::string path =
      std::string(PageWorldmap::kTemplate) + (IsEventGame() ? "_Event" : "_normal");
  worldmapPopup = CreatePopup<PageWorldmap>(path);
  if (worldmapPopup) worldmapPopup->Show(currentStageIdx, nextStageIdx);
  return worldmapPopup.Get();
}

}  // namespace cw

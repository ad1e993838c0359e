/*
 * Takes the current stage's camera manager in Init and lets UpdateUIs reach the derived class's
 * UpdateUIPositions only while that handle is set.
 */
#include "floor/overlay/base_game_ui.h"

#include "floor/base_game_mgr.h"
#include "floor/camera/camera_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {

void BaseGameUI::Init() {
  if (const BaseGameMgr* stage = TycoonFacade::currentStage()) cachedCM = stage->cameraManager();
  if (MainUI* main = TycoonFacade::mainUI()) main->ResetUIPerStage();
}

void BaseGameUI::UpdateUIs(float dt) {
  if (cachedCM) UpdateUIPositions(dt);
}

}  // namespace cw

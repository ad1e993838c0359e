/*
 * Changes scenes one at a time. SetScene tears down the old game and starts LoadIngame, which
 * reports progress each frame and then hands the floor to the facade. The `loading` flag guards
 * the whole span.
 */
#include "app/scene_mgr.h"

#include <utility>

#include "app/game_switch.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "floor/base_game_mgr.h"
#include "floor/overlay/base_game_ui.h"
#include "mainscreen/main_ui.h"
#include "ui/loading_screen.h"

namespace cw {

void SceneMgr::SetScene(Scene next, Action onLoaded) {
  // A refused request is dropped together with its callback; it is not queued.
  if (loading) return LogError("Cannot ChangeScene when Loading..");

  MainUI& hub = *TycoonFacade::mainUI();
  hub.ClearTutorialArrows();
  hub.ClearAddSpeedObj();
  prevScene = std::exchange(scene, next);
  // At the first call the previous scene is NONE, so there is no game to destroy.
  if (prevScene != Scene::NONE) TycoonFacade::DestroyGame();
  if (scene == Scene::INGAME) StartRoutine(LoadIngame(std::move(onLoaded)));
}

void SceneMgr::ChangeGame(int gameType, Action onChangeEnd) {
  if (!loading) SwitchGame(gameType, std::move(onChangeEnd));
}

void SceneMgr::ReloadFloor(Action onLoaded) { SetScene(Scene::INGAME, std::move(onLoaded)); }

Routine SceneMgr::LoadIngame(Action onLoaded) {
  loading = true;
  LoadingScreen& screen = *TycoonFacade::mainUI()->loadingScreen();
  screen.Show();

  World& world = World::Current();
  const auto load = world.LoadSceneAsync("IngameScene");
  while (!load->isDone) {
    screen.SetValue(load->progress);
    co_await NextFrame();
  }
  TycoonFacade::InitGame(world.Find<BaseGameMgr>(), world.Find<BaseGameUI>());
  // Cleared before onLoaded runs, so that the callback may itself ask for another scene.
  loading = false;

  screen.SetValue(1);
  screen.Hide();
  if (onLoaded) onLoaded();
}

}  // namespace cw

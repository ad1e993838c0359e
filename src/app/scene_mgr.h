#pragma once

#include "engine/scene/component.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {

/// Loads the in-game scene behind the loading screen, and hands the new floor to the facade.
class SceneMgr : public Component, public GameFlow {
 public:
  enum class Scene { NONE, INGAME, MAX };

  /// `onLoaded` runs when the floor stands and the cover begins to fade. Refused during a load.
  void SetScene(Scene next, Action onLoaded = nullptr);
  Scene GetScene() const { return scene; }
  Scene GetPrevScene() const { return prevScene; }
  bool IsLoading() const override { return loading; }
  /// A load finishes by itself; nothing waits for a signal to complete it.
  bool is_waiting_for_loading() const { return false; }

 private:
  void OnCreate() override { TycoonFacade::Connect(*this, *this); }
  void ChangeGame(int gameType, Action onChangeEnd) override;
  void ReloadFloor(Action onLoaded) override;
  Routine LoadIngame(Action onLoaded);

  Scene scene = Scene::NONE;
  Scene prevScene = Scene::NONE;
  bool loading = false;
};

}  // namespace cw

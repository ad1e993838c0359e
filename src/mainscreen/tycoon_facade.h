#pragma once

#include "engine/base/handle.h"
#include "engine/base/signal.h"

namespace cw {

class BaseGameMgr;
class BaseGameUI;
class FactoryMgr;
class FactoryUI;
class MainUI;

/// The scene flow, as the screens may ask for it. The application provides it.
class GameFlow {
 public:
  virtual ~GameFlow() = default;

  virtual void ChangeGame(int gameType, Action onChangeEnd) = 0;
  virtual void ReloadFloor(Action onLoaded) = 0;
  virtual bool IsLoading() const = 0;
};

/// Where the screens find one another. Each pointer is null while its object does not exist.
class TycoonFacade {
 public:
  static MainUI* mainUI();
  static void SetMainUI(MainUI* value);

  static BaseGameMgr* currentStage();
  static BaseGameUI* currentUI();
  static FactoryMgr* factoryMgr();
  static FactoryUI* factoryUI();

  /// While locked, taps and the back key are ignored.
  static bool IsLock();
  static void SetLock(bool value);
  /// From the start of a game switch until its floor stands.
  static bool IsChangeScene();
  static void SetChangeScene(bool value);
  static bool IsChinese();
  static constexpr bool IsIDFA_Self_Popup() { return true; }

  /// Loads the current record and ties the main screen to it.
  static void Init();
  /// Builds a freshly loaded floor, then its overlay.
  static void InitGame(BaseGameMgr* manager, BaseGameUI* ui);
  static void DestroyGame();
  static void ClearMemory();

  /// Enters an event's game, or the main game (0), behind the loading screen. Ignored during a
  /// load.
  static void ChangeGame(int gameType, Action onChangeEnd = nullptr);
  /// Loads the in-game scene anew, for the record's current stage. Refused during a load.
  static void ReloadFloor(Action onLoaded = nullptr);
  static bool IsLoading();

  /// The link ends with `owner`.
  static void Connect(GameFlow& flow, const Tracked& owner);
};

}  // namespace cw

#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Rig;
class Tween;
struct CardRow;
struct EventPointRow;

/// The station below the shop of an event's floor. It fills a box with the event's points: once
/// for each tap, or all the time when its manager is hired.
class FactoryEventPoint : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Factory/Rail/EventPoint";

  /// A level without a row hides the station.
  void SetInfo(int level);
  /// Takes up the record's level, after a purchase.
  void RewardLevel();

  void OnClick_Main();
  void OnClick_PointBox();
  void OnClick_Manager();

  /// These redraw the seat, and the second card's figure.
  void checkManager();
  void checkRare();

  void SetSpineSortLayer(std::string_view layer);
  /// Presents the new manager; production waits until `endCall`.
  void StartAutoManagerEquipAni(Action endCall);

  int GetPointBonusValue() const;
  /// The manager's card, or the second card. Null on a stage without a station.
  static const CardRow* GetCardInfo(bool main);

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;

  void TakeLevel(int level);
  void setEventPoint();
  void startPointAnimation();
  void stopPointAnimation();
  void RedrawBoxState();
  void SetAutoWobbet(bool isAuto);
  /// The hired manager shows itself, and the station then works by itself.
  Routine IStartAutoManagerAni(Action endCall);

  Handle<Rig> spine_Main;
  Handle<Rig> spine_PointBox;
  Handle<Rig> spine_Manager;
  Handle<Rig> spine_Rare;
  Handle<Rig> spine_Eff;
  Handle<Rig> spine_Eff_Box;
  Handle<Object> objNoneManager;
  Handle<Object> objNonePlus;
  Handle<Tween> twBox;

  const EventPointRow* info = nullptr;
  float timer = 0;
  /// A cycle that was started by a tap is running.
  bool isCraete = false;
  bool isShowAni = false;
};

}  // namespace cw

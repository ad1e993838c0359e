#pragma once

#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/scene_object.h"

namespace cw {

class CooltimeUI;
class FactoryManager;
class Rig;
class Tween;

/// The press. It charges, shines when it is ready, and on a tap, or by itself under a manager,
/// punches out one cake.
class FactoryController : public SceneObject {
 public:
  /// `onEventClick` makes the cake, when the punch comes down.
  void Init(int level, std::string_view colorName, int managerIdx, const BigInt& managerEquipPrice,
            Action onEventClick);

  /// Fires a ready press, and hurries a charging one.
  void OnClickController();
  void SetAuto(int managerIdx);
  /// Takes the cool-down anew: after a level was bought, and after an investment in speed.
  void UpgradeCreatTime(int level);
  float CreateCooltime() const { return createCooltime; }

  bool possibleCreate() const { return isReady; }
  void SetPossibleCreate(bool value);
  void StartPossible();
  void StopPossibleEffect();
  void touchFactory();

  void Bind(Binder& bind) override;

  Handle<FactoryManager> Manager;
  bool isAuto = false;

 private:
  void OnUpdate() override;
  void Hurry();
  void Fire();
  void OnPunchEvent(std::string_view event);
  void DropCake();
  void ShowCharge(float value);

  Handle<Rig> PunchPlayer;
  Handle<Rig> MachinePlayer;
  Handle<Rig> APPlzClick;
  Handle<Object> TransCoolTime;
  Handle<CooltimeUI> cooltimeUI;
  Handle<Tween> tweenScale;

  std::string strMachineIdleAniName;
  std::string strMachineHitAniName;
  Action createProduct;
  float createTimer = 0;
  float createCooltime = 3;
  bool isReady = false;
  /// Fired, with the punch still on its way down.
  bool isCakeDue = false;
};

}  // namespace cw

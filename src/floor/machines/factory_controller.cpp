/*
 * Charges the press over time and turns each shot into one cake. OnUpdate raises createTimer to
 * createCooltime and marks the press ready; a tap or a seated manager then fires it, which
 * restarts the charge and the clips. The cake itself comes later, when the punch clip raises its
 * hit event. Charging waits until Init has stored the function that makes the cake.
 */
#include "floor/machines/factory_controller.h"

#include <utility>

#include "core/const_string.h"
#include "engine/anim/rig.h"
#include "engine/anim/tween.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "floor/overlay/cooltime_ui.h"
#include "floor/overlay/factory_ui.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/metadata.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr std::string_view kPunchIdle = "Press_Punch_Idle";
constexpr std::string_view kPunchHit = "Press_Punch_Hit";
/// A new floor's press is ready this soon.
constexpr float kFirstChargeSeconds = 0.1f;

void PlayOnceThenLoop(Rig& rig, std::string_view once, std::string_view loop) {
  rig.Play(once);
  rig.Queue(loop, /*loop=*/true);
}

}  // namespace

CW_COMPONENT(FactoryController);

void FactoryController::Bind(Binder& bind) {
  bind.Ref("Seat", Manager);
  bind.Ref("Punch", PunchPlayer);
  bind.Ref("Body", MachinePlayer);
  bind.Ref("Marker", APPlzClick);
  bind.Ref("TransCoolTime", TransCoolTime);
  bind.Ref("pressCooltime", cooltimeUI);
  bind.Ref("pulse", tweenScale);
}

void FactoryController::Init(int level, std::string_view colorName, int managerIdx,
                             const BigInt& managerEquipPrice, Action onEventClick) {
  UpgradeCreatTime(level);
  // With a cool-down of 3 seconds the timer starts at 2.9, leaving 0.1 to wait.
  createTimer = createCooltime - kFirstChargeSeconds;
  createProduct = std::move(onEventClick);

  strMachineIdleAniName = Format("Press_{0}_Idle", colorName);
  strMachineHitAniName = Format("Press_{0}_Hit", colorName);
  MachinePlayer->Play(strMachineIdleAniName, /*loop=*/true);
  PunchPlayer->Play(kPunchIdle, /*loop=*/true);
  PunchPlayer->eventRaised.Connect(this, &FactoryController::OnPunchEvent);

  if (FactoryUI* ui = TycoonFacade::factoryUI()) ui->AddActiveCooltime(*cooltimeUI);
  cooltimeUI->SetParent(*TransCoolTime);

  // Set directly, because SetAuto also acts as a tap and would hurry the charge that has just
  // begun.
  isAuto = managerIdx != FactoryManager::kEmpty;
  Manager->Init(TycoonHelper::MoldLayerIndex, 0, managerIdx, DIRECTION::LEFT, managerEquipPrice,
                [this](int seated) { SetAuto(seated); });
}

// The level only has to exist in the table; the time itself comes from the stage. Otherwise the
// old cool-down stays. The charge so far is kept, so a timer at 2.5 of 3 is ready on the next
// update if the cool-down drops to 2.
void FactoryController::UpgradeCreatTime(int level) {
  const auto& stage = Me::Home().CurrentStageData;
  if (stage && Metadata::MoldSpeed().GetInfo(level) != nullptr) createCooltime = stage->Speed();
}

void FactoryController::OnUpdate() {
  // A ready press stops counting, so waiting does not build up a second shot.
  if (isReady || !createProduct) return;
  createTimer += deltaTime();
  if (createTimer < createCooltime) return ShowCharge(createTimer / createCooltime);
  SetPossibleCreate(true);
  ShowCharge(1);
  if (isAuto) Fire();
}

void FactoryController::OnClickController() {
  if (isReady) {
    Fire();
  } else if (createProduct && createTimer < createCooltime) {
    Hurry();
  }
}

// The tap is needed for a press that is already ready: OnUpdate returns early then and would never
// fire it for the new manager. A charging press is hurried once instead.
void FactoryController::SetAuto(int managerIdx) {
  isAuto = managerIdx != FactoryManager::kEmpty;
  if (isAuto) OnClickController();
}

// With a cool-down of 4 and a ratio of 0.1, each tap saves 0.4 seconds. The timer may pass the
// cool-down, but OnUpdate is what makes the press ready, and further taps until then are ignored.
void FactoryController::Hurry() {
  const float saved = createCooltime * Tuning().add_speed_ratio;
  createTimer += saved;
  touchFactory();
  if (MainUI* mainUI = TycoonFacade::mainUI()) {
    mainUI->getAddSpeedObject(saved, *TransCoolTime);
    mainUI->showSpeedUpEffect(APPlzClick->Owner());
  }
}

void FactoryController::Fire() {
  // The clip is about to restart, and would swallow the last shot's cake.
  DropCake();
  // Raised only after DropCake, which would otherwise clear it and release this shot's cake before
  // the punch lands.
  isCakeDue = true;
  SetPossibleCreate(false);
  createTimer = 0;
  PlayOnceThenLoop(*MachinePlayer, strMachineHitAniName, strMachineIdleAniName);
  PlayOnceThenLoop(*PunchPlayer, kPunchHit, kPunchIdle);
}

void FactoryController::OnPunchEvent(std::string_view event) {
  if (event == "Hit") DropCake();
}

// The flag is taken down as it is read, so a shot yields one cake whether the hit event or the
// next shot gets here first, and a repeated event does nothing.
void FactoryController::DropCake() {
  if (!std::exchange(isCakeDue, false)) return;
  SoundManager::PlayAmbient("press_01");
  createProduct();
}

void FactoryController::ShowCharge(float value) {
  if (cooltimeUI) cooltimeUI->SetValue(value);
}

void FactoryController::SetPossibleCreate(bool value) {
  isReady = value;
  value ? StartPossible() : StopPossibleEffect();
}

void FactoryController::StartPossible() {
  PunchPlayer->SetShining(true);
  APPlzClick->Play(ConstString::StrPlzClickStartAniKey);
}

void FactoryController::StopPossibleEffect() {
  PunchPlayer->SetShining(false);
  APPlzClick->Play(ConstString::StrPlzClickStopAniKey);
}

void FactoryController::touchFactory() { tweenScale->Restart(); }

}  // namespace cw

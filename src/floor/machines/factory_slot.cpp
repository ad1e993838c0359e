/*
 * Takes a product off the belt, works on it and returns it, and also handles the purchase of the
 * slot. Processing moves the product in, OnMovedIn waits for a tap or automatic mode, and
 * ClickSlot starts the timer that OnUpdate runs. EndProcessing then sends the product back, and
 * OnMovedOut releases it. The state guards these steps, and processingObject keeps the product
 * throughout. A purchase runs from OnClickSlot to Buy, whose callback lets the line refresh all
 * its slots.
 */
#include "floor/machines/factory_slot.h"

#include <utility>

#include "core/const_string.h"
#include "engine/anim/rig.h"
#include "engine/anim/tweens.h"
#include "engine/scene/camera.h"
#include "engine/scene/collider.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"
#include "floor/machines/factory_slot_machine.h"
#include "floor/overlay/cooltime_ui.h"
#include "floor/overlay/factory_ui.h"
#include "floor/products/rail_object.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "ui/effects/fx_manager.h"

namespace cw {
namespace {

/// The way between belt and slot, in real time: it goes on while the stage is paused.
constexpr float kMoveSeconds = 1;
constexpr Ease kMoveEase = Ease::OutCubic;
constexpr Vec2 kGuideOffset{0, 100};

}  // namespace

CW_COMPONENT(FactorySlot);

void FactorySlot::Bind(Binder& bind) {
  bind.Ref("TransCooltime", TransCooltime);
  bind.Ref("ToolContainer", MachineContainer);
  bind.Ref("TransTarget", TransTarget);
  bind.Ref("GuideAnchor", guideAnchor);
  bind.Ref("Pad", Renderer);
  bind.Ref("Marker", APPlzClick);
  bind.Ref("Plus", RendererPlus);
  bind.Ref("Input", BoxColInput);
}

void FactorySlot::Init(int slotIndex, int sortingIndex, std::string_view topping,
                       std::shared_ptr<FactoryData> line, bool isAddon, Action onUpdateSlots) {
  index = slotIndex;
  factoryData = std::move(line);
  onBought = std::move(onUpdateSlots);
  // Kept so that UpdatePlus can compare it on each change of gold; UpdateSlotObject renews it
  // after a purchase.
  needGold = factoryData->GetOpenSlotPrice();
  Me::Home().OnChangeGold.Connect(this, &FactorySlot::UpdatePlus);
  if (const MachineRow* row = factoryData->machineInfo()) spriteName = row->MachineImg;
  Renderer->SetSortingOrder(sortingIndex);
  // The saved seconds are written here, and must read the right way round on a mirrored rail.
  if (TransCooltime->WorldTransform().Determinant() < 0) TransCooltime->SetLocalScale({-1, 1});

  if (machine) machine->Owner().Destroy();
  machine = Instantiate<FactorySlotMachine>(MachineRow::SlotPrefab, MachineContainer.Get());
  if (machine) {
    machine->Init(
        index, Idx(), isAddon, [this] { ChangePrevObject(); }, [this] { ChangeNextObject(); });
  }
  Idle(topping);
  SetUpgradeTime(factoryData->Speed());
}

int FactorySlot::Idx() const { return factoryData ? factoryData->Idx : 0; }

// An index beyond the saved list counts as closed.
bool FactorySlot::IsOpened() const {
  return factoryData && index < std::ssize(factoryData->SlotOpens) && factoryData->SlotOpens[index];
}

// Slots are bought from left to right in index order: with two open, only index 2 qualifies.
bool FactorySlot::IsNextToBuy() const {
  return factoryData && !IsOpened() && factoryData->OpenedSlotCount() == index;
}

void FactorySlot::Processing(RailObject& product) {
  BoxColInput->SetEnabled(false);
  state = SLOTSTATE::STARTMOVING;
  processingObject = &product;
  isCallChangeNext = false;
  currentProcessingTopping = product.GetToppingString();
  Idle(currentProcessingTopping);
  product.ChangeRenderes(InputLayer(), index + InputSortingLayer());
  // Taken before the tween moves the product, because EndProcessing sends it back to this spot.
  railRetrunPos = product.pos();
  WorldPositionTween::Begin(product.Owner(), kMoveSeconds, TransTarget->WorldPosition(), kMoveEase,
                            WhileAlive(this, [this] { OnMovedIn(); }));
}

// The state is set first because ClickSlot refuses any other. The ready effect starts before the
// automatic click, which has to be able to stop it again.
void FactorySlot::OnMovedIn() {
  state = SLOTSTATE::STARTPROCESSING;
  ShowGuide();
  SetUpgradeTime(factoryData->Speed());
  StartPossible();
  if (isAuto) ClickSlot();
}

// The arrow appears only between two saved flags: after a machine was opened and before a slot was
// first clicked.
void FactorySlot::ShowGuide() {
  const UserData& record = Me::Home();
  if (!record.ContainTutorialFlag(TUTORIAL_FLAG::OPEN_MACHINE) ||
      record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT)) {
    return;
  }
  MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI == nullptr || Camera::Main() == nullptr) return;
  mainUI->ClearTutorialArrows();
  tutorialArrow =
      mainUI->ShowTutorialArrow(*guideAnchor, *Camera::Main(), ARROWPOSTYPE::TOP, kGuideOffset);
}

// The flag is saved even if no arrow was shown. A slot that still holds an arrow goes on although
// the flag exists, since another slot may have saved it first.
void FactorySlot::EndGuide() {
  UserData& record = Me::Home();
  if (record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT) && !tutorialArrow) return;
  record.AddTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT);
  MainUI* mainUI = TycoonFacade::mainUI();
  if (std::exchange(tutorialArrow, nullptr) && mainUI != nullptr) mainUI->ClearTutorialArrows();
}

void FactorySlot::OnClickSlot() {
  if (IsOpened()) return ClickSlot();
  FactoryUI* ui = TycoonFacade::factoryUI();
  if (!IsNextToBuy() || ui == nullptr) return;
  ui->ShowSlotPurchaseTooltip(Owner(), factoryData->OpenedSlotCount(),
                              factoryData->GetOpenSlotPrice(), WhileAlive(this, [this] { Buy(); }));
}

void FactorySlot::Buy() {
  // Read before OpenSlot, because the line then has one more open slot and may quote another
  // price. If OpenSlot refuses, no gold is taken.
  const BigInt price = factoryData->GetOpenSlotPrice();
  if (!factoryData->OpenSlot()) return;
  Me::Home().AddGold(-price);
  if (FXManager* effects = FXManager::Find())
    effects->Play(nullptr, ConstString::StrFXSlotCreate, pos());
  if (onBought) onBought();
}

void FactorySlot::ClickSlot() {
  // Taps and automatic mode both come through here, so a repeated call, or one while the product
  // is still moving, has no effect.
  if (state != SLOTSTATE::STARTPROCESSING || !IsOpened()) return;
  EndGuide();
  state = SLOTSTATE::PROCESSING;
  HideBar();
  if (FactoryUI* ui = TycoonFacade::factoryUI()) {
    cooltimeUI = ui->ShowCooltimeObj(*TransCooltime, spriteName, 0);
  }
  StopPossibleEffect();
  Run(currentProcessingTopping);
}

// Starts a product that is already waiting. One still on its way in is picked up by OnMovedIn,
// which reads the flag.
void FactorySlot::SetAuto(bool isEnable) {
  isAuto = isEnable;
  if (isAuto) ClickSlot();
}

void FactorySlot::OnUpdate() {
  if (!isProcessing()) return;
  upgradeTimer += deltaTime();
  // Time beyond the limit is dropped, as EndProcessing sets the timer to zero. Before that the bar
  // shows the share done: 3 of 4 seconds gives 0.75.
  if (upgradeTimer >= upgradeTime) return EndProcessing();
  if (cooltimeUI) cooltimeUI->SetValue(upgradeTimer / upgradeTime);
}

// With a time of 5 seconds and a ratio of 0.2, a tap saves 1 second. Work that this completes
// still ends in the next OnUpdate.
void FactorySlot::AccelerateTimer() {
  if (!isProcessing()) return;
  const float saved = upgradeTime * Tuning().add_speed_ratio;
  upgradeTimer += saved;
  if (MainUI* mainUI = TycoonFacade::mainUI()) mainUI->getAddSpeedObject(saved, *TransCooltime);
}

void FactorySlot::ChangePrevObject() {
  if (processingObject) processingObject->SetPrevImage();
}

// The machine gets this as a callback and EndProcessing calls it as well. The flag lets only the
// first call raise the grade, and Processing clears it for the next product.
void FactorySlot::ChangeNextObject() {
  if (processingObject && !std::exchange(isCallChangeNext, true)) processingObject->AddGrade();
}

void FactorySlot::EndProcessing() {
  // Must happen here, since Processing does not reset the timer and the next product would start
  // with the old time.
  upgradeTimer = 0;
  BoxColInput->SetEnabled(true);
  state = SLOTSTATE::ENDPROCESSING;
  HideBar();
  // If the product is gone there is nothing to carry back, so the slot is freed at once.
  if (!processingObject) return OnMovedOut();

  Idle(currentProcessingTopping);
  processingObject->AddPrice(factoryData->AddValue());
  ChangeNextObject();
  WorldPositionTween::Begin(processingObject->Owner(), kMoveSeconds, railRetrunPos, Ease::InOutSine,
                            WhileAlive(this, [this] { OnMovedOut(); }));
}

void FactorySlot::OnMovedOut() {
  state = SLOTSTATE::NONE;
  // Emptied before the product is told to go on, so the slot no longer holds it when that call
  // runs.
  const Handle<RailObject> product = std::exchange(processingObject, nullptr);
  if (!product) return;
  product->ChangeRenderes(OutputLayer(), OutputSortingLayer());
  product->EndProcessing();
}

void FactorySlot::HideBar() {
  if (cooltimeUI) std::exchange(cooltimeUI, nullptr)->Hide();
}

// With two of four slots open, the first two show their machines, the third shows the plus and the
// fourth is hidden.
void FactorySlot::UpdateSlotObject() {
  if (!factoryData) return;
  needGold = factoryData->GetOpenSlotPrice();
  Owner().SetActive(IsOpened() || IsNextToBuy());
  MachineContainer->SetActive(IsOpened());
  BoxColInput->SetEnabled(IsOpened());
  SetActive(RendererPlus, IsNextToBuy());
  UpdatePlus(Me::Home().GetGold());
}

void FactorySlot::UpdatePlus(const BigInt& gold) {
  // Gold equal to the price is enough and leaves the plus in colour.
  if (!IsOpened()) RendererPlus->SetGrey(gold < needGold);
}

void FactorySlot::UpdateAddon(bool isAddon) {
  if (machine) machine->UpdateAddon(isAddon);
}

// The value is a duration in seconds, as OnUpdate compares the timer with it. Progress is kept: at
// 2 of 4 seconds, a new time of 3 leaves 1 to go.
void FactorySlot::SetUpgradeTime(float speed) {
  upgradeTime = speed;
  if (machine) machine->SetTimeScale(speed);
}

void FactorySlot::Idle(std::string_view topping) {
  if (machine) machine->SetAnimation(/*run=*/false, topping);
}

void FactorySlot::Run(std::string_view topping) {
  if (machine) machine->SetAnimation(/*run=*/true, topping);
}

void FactorySlot::StartPossible() {
  if (machine) machine->StartShine();
  APPlzClick->Play(ConstString::StrPlzClickStartAniKey);
}

void FactorySlot::StopPossibleEffect() {
  if (machine) machine->StopShine();
  APPlzClick->Play(ConstString::StrPlzClickStopAniKey);
}

std::string FactorySlot::InputLayer() const { return machine ? machine->InputLayer() : ""; }
// Without a machine the order is -1 and the layer name empty; Processing adds the index, so slot 2
// would give its product order 1.
int FactorySlot::InputSortingLayer() const { return machine ? machine->InputSortingLayer() : -1; }
std::string FactorySlot::OutputLayer() const { return machine ? machine->OutputLayer() : ""; }
int FactorySlot::OutputSortingLayer() const { return machine ? machine->OutputSortingLayer() : -1; }

}  // namespace cw

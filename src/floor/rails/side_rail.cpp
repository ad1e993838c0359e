/*
 * Runs a line's rail in its two looks: closed, with an offer to open it, and opened, with the
 * machine and its upgrade widget. Init sets up the factory and applies the first look through
 * UpdateFactory, which also answers the factory's open event. A tap goes from OnClickOpen to the
 * factory, and the look changes by way of that event. UpdateUI keeps whichever widget exists over
 * its anchors.
 */
#include "floor/rails/side_rail.h"

#include <utility>

#include "core/game_type.h"
#include "engine/anim/rig.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/sprite.h"
#include "floor/factory_mgr.h"
#include "floor/guided_stages.h"
#include "floor/machines/factory.h"
#include "floor/overlay/factory_ui.h"
#include "floor/overlay/machine_empty_ui.h"
#include "floor/overlay/machine_ui.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

Vec2 Over(const Handle<Object>& anchor) { return UIRoot::FromFloor(anchor->WorldPosition()); }

bool Owns(int cardIdx) { return Me::Home().GetCard(cardIdx) != nullptr; }

void CompleteOpeningLesson() {
  UserData& record = Me::Home();
  // The flag lets the lesson end once per record. It is set before CheckTutorial, so that the
  // check already finds this step done.
  if (record.ContainTutorialFlag(TUTORIAL_FLAG::OPEN_MACHINE)) return;
  record.AddTutorialFlag(TUTORIAL_FLAG::OPEN_MACHINE);
  if (MainUI* mainUI = TycoonFacade::mainUI()) mainUI->ClearTutorialArrows();
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->CheckTutorial();
}

}  // namespace

CW_COMPONENT(SideRail);

void SideRail::Bind(Binder& bind) {
  BaseRail::Bind(bind);
  bind.Ref("ActiveObject", ActiveObject);
  bind.Ref("EmptyObject", EmptyObject);
  bind.Ref("EmptyBtnTrans", EmptyBtnTrans);
  bind.Ref("OpenLineTap", OpenLineTap);
  bind.Ref("UITrans", UITrans);
  bind.Ref("TransBtn", TransBtn);
  bind.Ref("TransFx", TransFx);
  bind.Ref("Factory", factory);
  bind.Ref("Closed", DefaultRenderer);
}

void SideRail::Init(std::string_view railAni, const LineSetup& setup, std::string productImage,
                    Vec2 createPos, float timeScale, Action updateLastRailPos) {
  BaseRail::Init(railAni, setup.layerIndex);
  SpineRail->SetSortingOrder(setup.layerIndex);
  SetDirection(setup.dir);
  Owner().SetWorldPosition(createPos);
  ChangeRailTimeScale(timeScale);
  railObjectImage = std::move(productImage);
  UpdateLastRailPos = std::move(updateLastRailPos);
  // Without line data the rail is only a placed belt: the factory is not set up and neither look
  // is applied.
  if (!setup.data) return;

  SetFactoryIdx(setup.data->Idx);
  if (const MachineRow* machine = setup.data->machineInfo()) {
    managerCardIdx = machine->ManagerCardIdx();
    machineCardIdx = machine->MachineCardIdx();
    slotCardIdx = machine->SlotCardIdx();
    specialCardIdx = machine->SpecialCardIdx();
  }
  // Must follow the card ids read above, since ownership is looked up by them; without a machine
  // row they are still kNoCard.
  factory->Init(setup, {Owns(machineCardIdx), Owns(slotCardIdx), Owns(specialCardIdx)});
  // The signal serves later openings; the direct call below applies the look that the line starts
  // with.
  factory->onEventOpen.Connect(this, &SideRail::UpdateFactory);
  UpdateFactory(setup.data->IsOpened);
}

int SideRail::SlotCount() const { return factory->SlotCount(); }
bool SideRail::IsOpened() const { return factory->IsOpened(); }
FactoryManager* SideRail::Seat() const { return factory->factoryManager.Get(); }
Object* SideRail::TransFactory() const { return &factory->Owner(); }
BigInt SideRail::Price() const { return factory->AddedPrice(); }

void SideRail::UpdateMachineAddon(bool isAddon) { factory->UpdateMachineAddon(isAddon); }
void SideRail::UpdateSlotAddon(bool isAddon) { factory->UpdateSlotAddon(isAddon); }
void SideRail::UpdateSpecialAddon(bool isAddon) { factory->UpdateSpecialAddon(isAddon); }
void SideRail::UpdateSpeedLevel() { factory->UpdateSpeedLevel(); }

bool SideRail::IsActive() const {
  return ActiveObject->IsActiveInHierarchy() || DefaultRenderer->GetPicture() != nullptr;
}

Object* SideRail::ObjectEmptyUI() const { return EmptyUI ? &EmptyUI->Owner() : nullptr; }

std::string SideRail::MachineSortingLayer() const { return factory->APMachineSortingLayer(); }

void SideRail::SetMachineSortingLayer(std::string_view layer) {
  factory->SetAPMachineSortingLayer(layer);
  DefaultRenderer->SetSortingLayer(layer);
}

void SideRail::UpdateUI() {
  if (EmptyUI) {
    Object& offer = EmptyUI->Owner();
    // Put back on its anchor each frame before it is measured, so that the lift of the last frame
    // does not add to the new one.
    offer.SetWorldPosition(Over(EmptyBtnTrans));
    FactoryUI* ui = TycoonFacade::factoryUI();
    // Only a shown offer is measured against the HUD: the floor places every closed line's each
    // frame.
    offerLift = ui != nullptr && offer.IsActiveInHierarchy() ? ui->HoldClearOfHud(offer) : 0;
    // A finger opens the line where its offer is drawn, also while the HUD holds it up.
    OpenLineTap->SetWorldPosition(offerLift > 0 ? UIRoot::ToFloor(offer.WorldPosition())
                                                : EmptyBtnTrans->WorldPosition());
  }
  if (machineUI) machineUI->UpdatePos(Over(UITrans), Over(TransBtn), Over(TransFx));
}

void SideRail::UpdateFactory(bool isOpened) {
  ActiveObject->SetActive(isOpened);
  EmptyObject->SetActive(!isOpened);
  // Called after both objects have been switched, so that the callback finds the line in its new
  // look.
  if (UpdateLastRailPos) UpdateLastRailPos();
  if (!isOpened) return PrepareOpenWidget();
  ShowUpgradeWidget();
  Seat()->UpdateParttimeState();
}

void SideRail::ShowUpgradeWidget() {
  // The handle is emptied before the object goes, so ObjectEmptyUI and UpdateUI no longer reach
  // the old offer.
  if (EmptyUI) std::exchange(EmptyUI, nullptr)->DestroyObject();
  FactoryUI* ui = TycoonFacade::factoryUI();
  if (machineUI || ui == nullptr) return;
  machineUI = ui->CreateMachineUI(factory->factoryData(), railObjectImage);
  // Places the new widget at once instead of leaving it at its default spot until the next frame.
  UpdateUI();
}

void SideRail::PrepareOpenWidget() {
  FactoryUI* ui = TycoonFacade::factoryUI();
  // Repeated calls keep the one offer. If the overlay does not exist yet, nothing is made, and a
  // later UpdateFactory(false) tries again.
  if (EmptyUI || ui == nullptr) return;
  EmptyUI = ui->CreateMachineEmptyUI(factory->factoryData()->GetOpenFactoryPrice());
  // The offer starts hidden; ActiveEmptyUI(true) is what puts the line on offer and gives it its
  // covered picture.
  ActiveEmptyUI(false);
}

void SideRail::ActiveEmptyUI(bool active) {
  SetActive(EmptyUI, active);
  SetActive(machineUI, active);
  if (!EmptyUI || !active) return;
  DefaultRenderer->SetPicture(factory->DefaultUIImageName());
  UpdateUI();
}

void SideRail::ActiveTutorial(bool active) {
  active ? UpdateFactory(IsOpened()) : ActiveEmptyUI(false);
}

void SideRail::OnClickOpen() {
  // An offer that exists but is hidden is not this line's turn, so the tap is dropped before it
  // can count as the opening lesson.
  if (EmptyUI && !EmptyUI->Owner().IsActiveInHierarchy()) return;
  CompleteOpeningLesson();

  // Taken before OpenFactory, because the line may still be closed afterwards; only a tap that
  // turned it from closed to open earns the free slot.
  const bool wasOpened = IsOpened();
  factory->OpenFactory();
  if (IsEventGame()) return;
  if (!wasOpened && IsOpened()) GiveFreeSlot();
  GuideThirdStage();
}

void SideRail::GiveFreeSlot() {
  // The last guided stage still gets the free slot; later stages do not.
  if (Me::Home().CurrentStageData->GetStageNum() > GuidedStages::kLastNumber) return;
  if (factory->factoryData()->OpenSlot()) factory->UpdateSlot();
}

void SideRail::GuideThirdStage() const {
  MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI == nullptr || Me::Home().CurrentStageIdx() != GuidedStages::kHiringStageIdx) return;
  // The hiring arrow needs both the layer and the machine id to match, while the line right after
  // it is known by its layer alone.
  if (layerIndex() == GuidedStages::kHiringLayer &&
      FactoryIdx() == GuidedStages::kHiringMachineIdx) {
    mainUI->ShowTutorialArrowStage3_Machine1Manager();
  } else if (layerIndex() == GuidedStages::kHiringLayer + 1) {
    mainUI->CheckTutorialStage3_LastMachineOpen();
  }
}

}  // namespace cw

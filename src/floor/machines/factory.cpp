/*
 * Runs one production line: it builds the machine, seat and slots, hands taps and upgrades on to
 * them, and carries out the purchase of the line. Init stores the line data that most other
 * methods depend on. The seat reports its occupant through a callback that switches the slots
 * between manual and automatic work, while a slot that was bought calls back to have its whole row
 * refreshed. The outcome of a purchase travels through onEventOpen.
 */
#include "floor/machines/factory.h"

#include <algorithm>
#include <utility>

#include "core/const_string.h"
#include "core/game_type.h"
#include "engine/anim/tween.h"
#include "engine/scene/scene.h"
#include "floor/factory_mgr.h"
#include "floor/machines/factory_machine.h"
#include "floor/machines/factory_slot.h"
#include "floor/rails/base_rail.h"
#include "floor/seats/factory_manager.h"
#include "floor/seats/factory_manager_spine.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/side/right_other_info_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "ui/effects/fx_manager.h"

namespace cw {
namespace {

/// The sorting orders that each line has for its slots' frames.
constexpr int kOrdersPerLine = 5;

}  // namespace

CW_COMPONENT(Factory);

void Factory::Bind(Binder& bind) {
  bind.Ref("MachineContainer", MachineContainer);
  bind.OptionalRef("SpecialContainer", SpecialContainer);
  bind.Refs("Slots", Slots);
  bind.Ref("Seat", factoryManager);
  bind.Ref("pulse", tweenScale);
}

void Factory::Init(const LineSetup& setup, LineAddons addons) {
  lineLayer = setup.layerIndex;
  data = setup.data;
  if (!data) return;

  BuildMachine(setup.topping, addons.machine);
  factoryManager->Init(lineLayer, data->Idx, data->ManagerIdx, setup.dir, setup.managerEquipPrice,
                       [this](int seated) { SetAuto(seated != FactoryManager::kEmpty); });
  BuildSlots(setup.topping, addons.slot);
  SetSpecialCard(addons.special);
}

// Destroys the machine of an earlier Init first, so that a second call does not leave two in the
// container. If the prefab cannot be made, APMachine stays empty and the getters at the end use
// their fallbacks.
void Factory::BuildMachine(std::string_view topping, bool isAddon) {
  if (APMachine) APMachine->Owner().Destroy();
  APMachine = Instantiate<FactoryMachine>(MachineRow::MachinePrefab, MachineContainer.Get());
  if (!APMachine) return;
  APMachine->Init(data->Idx, topping);
  APMachine->UpdateAnimations(isAddon);
}

void Factory::BuildSlots(std::string_view topping, bool isAddon) {
  const int count = static_cast<int>(Slots.size());
  for (int index = 0; index < count; ++index) {
    const int order = lineLayer * kOrdersPerLine - count + index;
    Slots[index]->Init(index, order, topping, data, isAddon, [this] { UpdateSlot(); });
  }
  // The slots start from the saved manager; later changes arrive through the seat's callback in
  // Init.
  SetAuto(data->IsEquipManager());
  UpdateSlot();
}

void Factory::OpenFactory() {
  // A line that is already open reports true without being charged again, and missing data reports
  // false.
  if (!data || data->IsOpened) return onEventOpen.Emit(data != nullptr);
  const BigInt price = data->GetOpenFactoryPrice();
  if (Me::Home().GetGold() < price) return;

  const std::shared_ptr<StageData> stage = Me::Home().CurrentStageData;
  if (!stage) return onEventOpen.Emit(false);
  // Lines open in order. A line with nothing before it gets null here and passes.
  if (const auto previous = stage->GetFactory(lineLayer - 1); previous && !previous->IsOpened) {
    Ports::MainScreen().ShowToast("not_open_prev_layer");
    return onEventOpen.Emit(false);
  }
  Buy(*stage, price);
  onEventOpen.Emit(true);
}

// Expects OpenFactory to have checked the gold and the previous line, and refuses nothing itself.
// The price is paid by adding its negative. The caller emits onEventOpen only afterwards, so
// listeners find the purchase complete.
void Factory::Buy(StageData& stage, const BigInt& price) {
  if (FXManager* effects = FXManager::Find())
    effects->Play(nullptr, ConstString::StrFXCreateMachine, pos());
  data->OpenFactory();
  stage.CollectFactoriesLevel();
  Me::Home().AddGold(-price);
  AnnounceOpening(stage);
  Me::Home().AddOpennedFactory(data->Idx);
}

// The main game logs the stage and line, then returns. An event game logs nothing here; it only
// points at the reward, and only for the first line of its first stage while isFirstRoulette is
// false.
void Factory::AnnounceOpening(const StageData& stage) const {
  if (!IsEventGame()) {
    const std::string contents = FirebaseHelper::GetUnderbarSaparatedString(
        FirebaseHelper::GetStageNumberStringFromStageIndex(stage.Idx), "layer",
        FormatValue(lineLayer, "D2"), 1);
    const FirebaseHelper::Parameters season{{"season", FormatValue(kMainGameType, "D3")}};
    return FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::STAGE, contents, season);
  }
  const bool isFirstLine = lineLayer == Metadata::FirstLayerIdx() &&
                           stage.Idx == Metadata::Stage().GetFirstStageIdx(CurrentGameType());
  const MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI != nullptr && isFirstLine && !Me::Home().eventData.isFirstRoulette()) {
    mainUI->rightOtherInfoUI->showEventRewardArrow(true);
  }
}

void Factory::OnClickFatory() {
  UpdateSlotSpeed();
  onEventClick.Emit();
}

// AccelerateTimer only adds time, and a slot finishes in its own OnUpdate, so the test after the
// loop still sees the slots that were just hurried. With no slot at work, the tap gives no pulse
// or effect.
void Factory::UpdateSlotSpeed() {
  for (const auto& slot : Slots) slot->AccelerateTimer();
  if (isProcessing()) touchFactory();
}

void Factory::touchFactory() {
  tweenScale->Restart();
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const BaseRail* rail = floor != nullptr ? floor->GetRailForIndex(lineLayer) : nullptr;
  MainUI* mainUI = TycoonFacade::mainUI();
  if (rail != nullptr && mainUI != nullptr) mainUI->showSpeedUpEffect(*rail->TransFX());
}

// Switching to automatic also starts the slots whose product is already waiting for a tap.
void Factory::SetAuto(bool isAuto) {
  for (const auto& slot : Slots) slot->SetAuto(isAuto);
}

// Slots already at work finish their product; only later ones wait for a tap again.
void Factory::AutoStop() {
  SetAuto(false);
  UpdateSlot();
}

void Factory::UpdateSlot() {
  for (const auto& slot : Slots) slot->UpdateSlotObject();
}

void Factory::UpdateSpeedLevel() {
  if (!data) return;
  for (const auto& slot : Slots) slot->SetUpgradeTime(data->Speed());
}

void Factory::UpdateMachineAddon(bool isAddon) {
  if (APMachine) APMachine->UpdateAnimations(isAddon);
}

void Factory::UpdateSlotAddon(bool isAddon) {
  for (const auto& slot : Slots) slot->UpdateAddon(isAddon);
}

// Repeated calls are harmless to the state: a second true keeps the existing character, and a
// second false finds nothing to remove. The container is an optional binding, so a line without
// one never gets a character.
void Factory::SetSpecialCard(bool isSpecial) {
  if (!isSpecial) {
    // The handle is emptied along with the destruction, so a later true builds a new character.
    if (specialManagerSpine) std::exchange(specialManagerSpine, nullptr)->Owner().Destroy();
    return;
  }
  const MachineRow* machine = data ? data->machineInfo() : nullptr;
  if (specialManagerSpine || !SpecialContainer || machine == nullptr) return;
  const CardRow* card = Metadata::Card().GetInfo(machine->SpecialCardIdx());
  if (card == nullptr) return;
  specialManagerSpine =
      Instantiate<FactoryManagerSpine>(FactoryManagerSpine::kTemplate, SpecialContainer.Get());
  if (specialManagerSpine) specialManagerSpine->setCardData(*card, /*isCard=*/false);
}

int Factory::SlotCount() const {
  return static_cast<int>(
      std::ranges::count_if(Slots, [](const auto& slot) { return slot->IsOpened(); }));
}

bool Factory::isProcessing() const {
  return std::ranges::any_of(Slots, [](const auto& slot) { return slot->isProcessing(); });
}

bool Factory::IsOpened() const { return data && data->IsOpened; }
BigInt Factory::BonusValue() const { return data ? data->BonusValue() : 1; }
BigInt Factory::AddedPrice() const { return data ? data->AddValue() : 0; }

std::string Factory::InputLayer() const {
  return APMachine ? APMachine->Layer() : std::string(ConstString::SortingLayerRailObject);
}

// There are two fallbacks: without a machine the order is the line's index, while a machine
// without a table row answers 1.
int Factory::InputOrder() const { return APMachine ? APMachine->order() : lineLayer; }

std::string Factory::DefaultUIImageName() const {
  return APMachine ? APMachine->DefaultImage() : "";
}

std::string Factory::APMachineSortingLayer() const {
  return APMachine ? APMachine->RendererSortingLayer() : "";
}

void Factory::SetAPMachineSortingLayer(std::string_view layer) {
  if (APMachine) APMachine->SetRendererSortingLayer(layer);
}

}  // namespace cw

/*
 * Runs the seat at the press or at a line: who sits there, the signs around it and the character
 * shown. The value of seated leads, and Init, EquipManagerFromPopup and UnEquipManager each set it
 * and then call SetManager, which rebuilds the character and listens to the wallet only while the
 * seat is empty. For a part-timer, OnUpdate runs a countdown that ends in UnEquipManager, which
 * also clears the record and the machine.
 */
#include "floor/seats/factory_manager.h"

#include <cmath>
#include <memory>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/time_util.h"
#include "engine/anim/rig.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "floor/factory_mgr.h"
#include "floor/guided_stages.h"
#include "floor/machines/factory.h"
#include "floor/machines/factory_controller.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "floor/seats/factory_manager_spine.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/cards/card_info.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

/// The card that a seat asks for, if the player owns it, and the level that it must have.
struct Candidate {
  std::shared_ptr<CardData> card;
  int requiredLevel = 0;
};

Candidate CandidateFor(int layer) {
  const UserData& record = Me::Home();
  // The press asks for no level, so requiredLevel stays 0.
  if (layer == TycoonHelper::MoldLayerIndex) return {record.GetCard(DataIndex::MoldManagerIdx)};
  const StageRow* row = record.CurrentStageData ? record.CurrentStageData->stageInfo() : nullptr;
  // Layers of lines count from 1 and the list from 0, so layer 3 reads entry 2. A layer without an
  // entry yields no card, which makes the hire checks fail.
  if (row == nullptr || layer < 1 || layer > std::ssize(row->ManagerLevels)) return {};
  const StageRow::ManagerLevel& wanted = row->ManagerLevels[layer - 1];
  return {record.GetCard(wanted.cardIdx), wanted.level};
}

std::int64_t CopiesToReach(const CardData& card, int targetLevel) {
  std::int64_t copies = 0;
  // Adds up the rows from the present level up to, but not including, the target: from 2 to 4 it
  // takes rows 2 and 3. A card already at the target needs 0 copies, and a missing row adds
  // nothing.
  for (int level = card.Level; level < targetLevel; ++level) {
    if (const auto* row = Metadata::CardUpgrade().GetInfo(card.Type(), level)) {
      copies += row->NeedCardCount;
    }
  }
  return copies;
}

bool IsLineOpen(int layer) {
  const auto& stage = Me::Home().CurrentStageData;
  const auto line = stage ? stage->GetFactory(layer) : nullptr;
  return line && line->IsOpened;
}

/// Takes the manager off the press or a line, in the record and on the floor.
void Unstaff(int layer) {
  const auto& stage = Me::Home().CurrentStageData;
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  if (!stage || floor == nullptr) return;
  // The press keeps its manager in the stage record and a line in its own factory data, so each
  // branch clears its own store and stops its own machine.
  if (layer == TycoonHelper::MoldLayerIndex) {
    stage->EquipCreateFactoryManager(FactoryManager::kEmpty);
    floor->startRail->FController->SetAuto(FactoryManager::kEmpty);
  } else if (const SideRail* rail = floor->GetSideRail(layer)) {
    rail->factory->AutoStop();
    rail->factory->factoryData()->EquipManager(FactoryManager::kEmpty);
  }
}

void KeepReadable(Object& sign, DIRECTION dir) {
  // The absolute value makes the call repeatable: a sign already at -1 would otherwise flip back
  // when mirrored a second time.
  const Vec2 scale = sign.LocalScale();
  sign.SetLocalScale({std::abs(scale.x) * MirrorScale(dir), scale.y});
}

}  // namespace

CW_COMPONENT(FactoryManager);

void FactoryManager::Bind(Binder& bind) {
  bind.Ref("ManagerContainer", ManagerContainer);
  bind.Ref("ObjectFloor", ObjectFloor);
  bind.Ref("HireHint", ObjectHireIndicator);
  bind.Ref("normalIndicatorContents", normalIndicatorContents);
  bind.Ref("tutorialIndicatorContents", tutorialIndicatorContents);
  bind.Ref("PartTime", ObjectPartTime);
  bind.Ref("Countdown", ObjectCooltime);
  bind.Ref("TextRemainTime", TextRemainTime);
}

void FactoryManager::Init(int layer, int machineIdx, int seatedIdx, DIRECTION dir,
                          const BigInt& hirePrice, std::function<void(int)> onEventClick) {
  seatLayer = layer;
  machine = machineIdx;
  seated = seatedIdx;
  hireCost = hirePrice;
  onSeated = std::move(onEventClick);
  for (const auto& sign : {ObjectCooltime, ObjectPartTime, ObjectHireIndicator}) {
    KeepReadable(*sign, dir);
  }
  UpdateEquipState();
  UpdateParttimeState();
  // Unlike EquipManagerFromPopup, this does not call onSeated, so a manager who was seated before
  // is not reported as a new hire.
  SetManager();
}

bool FactoryManager::IsPressSeat() const { return seatLayer == TycoonHelper::MoldLayerIndex; }
bool FactoryManager::IsPartTimer() const { return seated == DataIndex::PartTimeManagerIdx; }

bool FactoryManager::IsGuidedSeat() const {
  return seatLayer == GuidedStages::kHiringLayer &&
         Me::Home().CurrentStageIdx() == GuidedStages::kHiringStageIdx;
}

bool FactoryManager::IsUpdateEquip(const BigInt& gold) const {
  if (!IsUpdateEquipGold(gold)) return false;
  // Besides the gold, either the card has the level already, or there are enough copies and
  // upgrade items to raise it.
  return IsUpdateEquipCardLevel() || (IsUpdateEquipCardCount() && IsUpdateEquipUpgradeCurrency());
}

bool FactoryManager::IsUpdateEquipCardLevel() const {
  const auto [card, requiredLevel] = CandidateFor(seatLayer);
  return !IsEquiped() && card && card->Level >= requiredLevel;
}

bool FactoryManager::IsUpdateEquipCardCount() const {
  const auto [card, requiredLevel] = CandidateFor(seatLayer);
  return !IsEquiped() && card && card->Exp() >= CopiesToReach(*card, requiredLevel);
}

bool FactoryManager::IsUpdateEquipUpgradeCurrency() const {
  if (IsPressSeat()) return true;
  const auto card = CandidateFor(seatLayer).card;
  return card && Me::Home().GetUpgradeItem() >= card->NeedItemCount();
}

void FactoryManager::UpdateEquipState() { UpdateEquipState(Me::Home().GetGold()); }

void FactoryManager::UpdateEquipState(const BigInt& gold) {
  // A closed line gets no hint whatever the wallet holds; the press has no line to open and skips
  // this test.
  if (!IsPressSeat() && !IsLineOpen(seatLayer)) return ObjectHireIndicator->SetActive(false);

  const bool canHire = IsUpdateEquip(gold);
  // In the hiring lesson the hint shows even when the player cannot hire yet, until the upgrade
  // flag is set; its normal contents then appear only once the card has the level.
  if (!canHire && IsGuidedSeat() &&
      !Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER)) {
    ObjectHireIndicator->SetActive(true);
    return normalIndicatorContents->SetActive(IsUpdateEquipCardLevel());
  }
  ObjectHireIndicator->SetActive(canHire);
  normalIndicatorContents->SetActive(true);
  // This method only ever turns the tutorial contents off; at the guided seat they are left as
  // they stand while a hire is possible.
  if (!canHire || !IsGuidedSeat()) tutorialIndicatorContents->SetActive(false);
  UpdateParttimeState();
}

void FactoryManager::UpdateParttimeState() {
  UserData& record = Me::Home();
  // Part-time work is offered only for an empty seat that cannot get its proper manager right now,
  // and while the event still has employments left.
  ObjectPartTime->SetActive(!IsUpdateEquip(record.GetGold()) &&
                            record.eventData.EnableEmployPartTime() &&
                            record.eventData.RemainEmployCnt() > 0 && !IsEquiped());
}

void FactoryManager::EquipManagerFromPopup(int idx) {
  // Set before the callback runs, so that code called from onSeated already finds the seat taken.
  seated = idx;
  if (onSeated) onSeated(idx);
  SetManager();
}

void FactoryManager::SetManager() {
  ObjectFloor->SetActive(!IsEquiped());
  ObjectCooltime->SetActive(false);
  // Zero is never a displayed value, since SetTimer returns earlier for it, so the next timer step
  // is sure to write the text and show the countdown again.
  shownSeconds = 0;
  RemoveCharacter();
  if (IsEquiped()) ShowCharacter();
  // While the seat is taken, wallet changes do not reach it, which is why UnEquipManager has to
  // refresh the hint itself.
  WatchWallet(!IsEquiped());
}

void FactoryManager::WatchWallet(bool watch) {
  UserData& record = Me::Home();
  if (watch) {
    record.OnChangeGold.Connect(this, &FactoryManager::OnWalletChanged);
    record.OnChangeUpgradeCardItem.Connect(this, &FactoryManager::OnWalletChanged);
  } else {
    record.OnChangeGold.Disconnect(this);
    record.OnChangeUpgradeCardItem.Disconnect(this);
  }
}

void FactoryManager::ShowCharacter() {
  // A part-timer comes from the item table and anyone else from the card table. An id without a
  // row leaves the seat taken but without a character.
  const ItemRow* worker = IsPartTimer() ? Metadata::Item().GetInfo(seated) : nullptr;
  const CardRow* card = IsPartTimer() ? nullptr : Metadata::Card().GetInfo(seated);
  if (worker == nullptr && card == nullptr) return;
  managerSpine =
      Instantiate<FactoryManagerSpine>(FactoryManagerSpine::kTemplate, ManagerContainer.Get());
  if (!managerSpine) return;
  card != nullptr ? managerSpine->setCardData(*card, /*isCard=*/false)
                  : managerSpine->setItemData(*worker);
  managerSpine->AP->eventRaised.Connect(this, &FactoryManager::OnCharacterEvent);
  // Also ends the show, so that a clip without a hit still releases the waiting action.
  managerSpine->AP->completed.Connect(this, &FactoryManager::EndShow);
}

void FactoryManager::RemoveCharacter() {
  // The handle is emptied before the object is destroyed. EndShow then runs an action that was
  // still waiting, which would otherwise be left over when the character goes in the middle of its
  // show.
  if (managerSpine) std::exchange(managerSpine, nullptr)->Owner().Destroy();
  EndShow();
}

void FactoryManager::OnUpdate() {
  // The countdown, and with it the unseating, waits while the scene is changing.
  if (IsPartTimer() && !TycoonFacade::IsChangeScene()) SetTimer();
}

void FactoryManager::SetTimer() {
  const std::int64_t* expiry = Me::Home().eventData.EmployState.Find(seatLayer);
  // Without an entry for this layer the part-timer simply stays, with no countdown.
  if (expiry == nullptr) return;
  const std::int64_t remain = *expiry - GameTime::UtcSeconds();
  if (remain <= 0) return UnEquipManager();
  // This is reached every frame, but the label is written only when the whole second changes: with
  // an expiry of 1000 and the clock at 935 it writes 65 once, then waits for 64.
  if (std::exchange(shownSeconds, remain) == remain) return;
  ObjectCooltime->SetActive(true);
  TextRemainTime->SetText(TimeUtil::GetMinSecTimeStringFromIntSec(static_cast<int>(remain)));
}

void FactoryManager::UnEquipManager() {
  // Cleared first, because SetManager and the hint below both go by whether the seat is empty.
  seated = kEmpty;
  Unstaff(seatLayer);
  SetManager();
  // The hint was left as it stood at the hire, and comes back into view with the floor marker.
  UpdateEquipState();
  if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->refreshFactoryManagerState();
}

void FactoryManager::OnClickManager() {
  MainUI* mainUI = TycoonFacade::mainUI();
  // A tap on a part-timer opens nothing.
  if (mainUI != nullptr && !IsPartTimer()) mainUI->OpenFactoryManager(*this);
}

void FactoryManager::onClickPartTime() {
  // One tap serves two purposes: the part-time offer while its sign is visible, and otherwise the
  // ordinary manager window.
  if (!ObjectPartTime->IsActiveInHierarchy()) return OnClickManager();
  if (MainUI* mainUI = TycoonFacade::mainUI()) mainUI->OpenPartTimeManager(seatLayer);
}

void FactoryManager::PlayShowAnimation(Action onEventHit) {
  // Finishes a show that is still pending, so that its action runs before the new one takes its
  // place.
  EndShow();
  onShown = std::move(onEventHit);
  const bool plays = managerSpine && managerSpine->IsLive() && managerSpine->PlayShowAnimation();
  // With no live character, or no clip to play, the action runs at once instead of waiting for a
  // hit that cannot come.
  if (!plays) EndShow();
}

void FactoryManager::OnCharacterEvent(std::string_view event) {
  if (event != "Hit") return;
  // The character lands in its seat at the hit, and sits from then on.
  if (managerSpine) managerSpine->PlayIdleAnimation();
  EndShow();
}

void FactoryManager::EndShow() {
  // Emptied before the call, so the action runs once although both the hit and the clip's end lead
  // here, and it may itself start another show.
  if (const Action done = std::exchange(onShown, nullptr)) done();
}

void FactoryManager::ActiveForTutorial(bool active) { Owner().SetActive(active); }

std::string FactoryManager::ManagerSortingLayer() const {
  // Without a character this names the usual layer, so a caller that stores it and puts it back
  // later still has a valid name.
  return managerSpine ? managerSpine->AP->SortingLayer()
                      : std::string(ConstString::SortingLayerCharacter);
}

void FactoryManager::SetManagerSortingLayer(std::string_view layer) {
  if (managerSpine) managerSpine->AP->SetSortingLayer(layer);
}

}  // namespace cw

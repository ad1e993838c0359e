/*
 * Moves the player from one game to another, main or event. SwitchGame saves and tears down the
 * old game, changes the current type and starts loading the new floor; FinishSwitch runs as the
 * callback of that load. Me::Home() is used on both sides of the change, so whether a step stands
 * before or after SetCurrentGameType decides which game it works on.
 */
#include "app/game_switch.h"

#include <utility>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/host/host.h"
#include "floor/base_game_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/side/right_other_info_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/packages/package_item_manager.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr int kFirstStageNumber = 1;

// Must run while the old game is still current. The offline stamp is reset before the save, so
// that the saved record contains it.
void LeaveGame() {
  if (BaseGameMgr* floor = TycoonFacade::currentStage()) floor->Pause();
  Me::Home().ResetOfflineRewardTime();
  Me::Home().SaveData();
  TycoonFacade::DestroyGame();
}

void RedrawForNewGame(MainUI& hub) {
  TycoonFacade::Init();
  hub.InitAdsTimeButton();
  hub.InitBingoSpinButton();
  hub.questUI->SetEventpoint();
  hub.rightOtherInfoUI->showEventRewardArrow(false);
}

// The card popup is offered only in an event that has pass rows, and only while the player is
// still on its first stage.
void EnterEvent(MainUI& hub, int gameType) {
  UserData& record = Me::Home();
  record.eventData.eventDate = Host::Current().clock.UtcTicks();
  const bool hasPass = !Metadata::EventPointPass().GetInfoList(gameType).empty();
  if (hasPass && record.CurrentStageIdx() == DataIndex::FirstStageIdx) {
    hub.OpenLegendCardPopup(gameType);
  }
}

// True once the first line is open and the first roulette is not yet marked as done; a missing
// line counts as not open.
bool AwaitsFirstSpin() {
  const UserData& record = Me::Home();
  const auto line = record.CurrentStageData->GetFactory(Metadata::FirstLayerIdx());
  return line && line->IsOpened && !record.eventData.isFirstRoulette();
}

// Runs when the new floor stands. The changing flag is cleared before onChangeEnd, so the callback
// already sees the switch as over. The main game returns early, so only events are added to the
// collection, and that goes into the base record, not the event's own.
void FinishSwitch(int gameType, const Action& onChangeEnd) {
  TycoonFacade::SetChangeScene(false);
  if (onChangeEnd) onChangeEnd();

  MainUI& hub = *TycoonFacade::mainUI();
  hub.rightOtherInfoUI->drawAll();
  if (gameType == kMainGameType) {
    TycoonHelper::PlayInterstitialAds();
    OpenTimeAttackIfDue(hub);
    return;
  }
  if (AwaitsFirstSpin()) hub.rightOtherInfoUI->showEventRewardArrow(true);
  Me::GetBaseHome().collectionData.AddCollection(gameType, kFirstStageNumber);
}

}  // namespace

void SwitchGame(int gameType, Action onChangeEnd) {
  MainUI& hub = *TycoonFacade::mainUI();
  hub.ActiveLoadingScreen(gameType, true);
  TycoonFacade::SetChangeScene(true);
  LeaveGame();

  SetCurrentGameType(gameType);
  RedrawForNewGame(hub);
  // The callback owns onChangeEnd by move, because it can run after SwitchGame has returned.
  TycoonFacade::ReloadFloor(
      [gameType, onChangeEnd = std::move(onChangeEnd)] { FinishSwitch(gameType, onChangeEnd); });

  Me::Home().UpdateOfflineValue();
  if (PackageItemManager* packages = PackageItemManager::Instance()) {
    packages->LoadPackageData();
    packages->LastEventPackActive(gameType != kMainGameType && packages->IsLastEventPack());
  }
  if (Me::Home().packageData.IsActivePackage()) hub.OpenPackagePopup();
  if (gameType != kMainGameType) EnterEvent(hub, gameType);
}

void OpenTimeAttackIfDue(MainUI& hub) {
  const auto& stage = Me::Home().CurrentStageData;
  if (stage && stage->IsTimeAttackOpenPopup(stage->Idx)) hub.OpenTimeAttackPopup();
}

}  // namespace cw

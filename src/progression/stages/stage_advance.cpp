/*
 * Carries out everything that finishing a stage does to the record, in one pass that ends with a
 * save. The chest, the quests and the new cake are settled while the record is still on the
 * finished stage; `ClearStage` then moves it on, and the package count, the report and the
 * tutorial flags follow from the new state.
 */
#include "progression/stages/stage_advance.h"

#include "core/data_index.h"
#include "core/game_type.h"
#include "floor/base_game_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/ad_reports.h"
#include "shop/packages/package_item_manager.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kFirstAnnouncedCake = 4;
constexpr int kFirstUnguidedStageIdx = DataIndex::StageBaseIdx + 5;

void FinishNextStageTutorial(UserData& record) {
  // The flag makes this a one-time step. It is set even when no main screen is there to clear.
  if (record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_NEXT_STAGE)) return;
  if (MainUI* mainUI = TycoonFacade::mainUI()) {
    mainUI->ClearTutorialArrows();
    mainUI->ClearAddSpeedObj();
  }
  record.AddTutorialFlag(TUTORIAL_FLAG::CLICK_NEXT_STAGE);
}

void CollectCake(int stageNumber) {
  // The collection is kept in the main record, filed under the game being played.
  Me::GetBaseHome().collectionData.AddCollection(CurrentGameType(), stageNumber);
  MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI != nullptr && stageNumber >= kFirstAnnouncedCake) mainUI->SetCollectionRedDot(true);
}

/// After so many stages without a purchase, the player is offered a newcomer's packages again.
void CountTowardsPackageReset(PackageData& packages) {
  packages.addPackageResetCount(1);
  // With a `pack_reset_cnt` of 5, the fifth counted stage passes this line, and counting starts
  // again from 0.
  if (packages.packResetCount < Tuning().pack_reset_cnt) return;
  packages.setIsBMUser(false);
  packages.setPackageResetCount(0);
  packages.initPackData();
}

void ReportClear(const StageData& cleared) {
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::STAGE,
      FirebaseHelper::GetUnderbarSaparatedString(
          FirebaseHelper::GetStageNumberStringFromStageIndex(cleared.Idx), "clear"),
      {{"clearquestcount", FormatValue(cleared.QuestClearCountForLog)}, SeasonParameter()});
}

}  // namespace

// The caller must hold its own share of `cleared`: `ClearStage` makes the record drop it, yet
// `ReportClear` reads it afterwards.
void AdvanceStage(StageData& cleared, const RewardList& chest, bool cheat) {
  UserData& record = Me::Home();
  record.Grant(chest);
  cleared.ClearStageQuests();
  FinishNextStageTutorial(record);
  if (IsEventGame()) record.eventData.SetManager(false);
  // The player collects the cake of the stage being entered: clearing stage 3 adds cake 4, the
  // first to light the red dot.
  CollectCake(cleared.GetStageNum() + 1);
  if (BaseGameMgr* floor = TycoonFacade::currentStage()) floor->Pause();

  record.ClearStage(cheat);
  CountTowardsPackageReset(record.packageData);
  // Follows the count, which may just have started the package data anew.
  if (PackageItemManager* packages = PackageItemManager::Instance())
    packages->ReAssignPackage(false);
  ReportClear(cleared);
  // Read after `ClearStage`, so this tests the stage just entered.
  if (record.CurrentStageIdx() >= kFirstUnguidedStageIdx) record.SetMaxTutorialFlag();
  // Last, so that the save holds every change made above.
  record.SaveData();
}

}  // namespace cw

/*
 * Reloads the floor for the new stage and then decides which prompts the player meets there. A
 * review request or an ad comes first; after that an event game gets its offers, while the main
 * game gets the event notice, a feature guide and the time attack. The choices rest on
 * `nextStageIdx`, on tuning values and on whether an event is being played.
 */
#include "progression/stages/stage_arrival.h"

#include "core/data_index.h"
#include "core/debug.h"
#include "core/game_type.h"
#include "floor/factory_mgr.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/quests/quest_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/showcases/popup_new_object.h"
#include "shop/packages/package_item_manager.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

constexpr int kManagerGuideStageIdx = DataIndex::StageBaseIdx + 3;
constexpr int kShopGuideStageIdx = DataIndex::StageBaseIdx + 4;
constexpr int kWelcomeTickets = 3;
/// Keeps a stray tap off whatever opens next.
constexpr float kDimSeconds = 0.25f;

void ShowEventOffers(MainUI& mainUI) {
  const auto openPass = [&mainUI] { mainUI.OpenPremiumPassPopup(CurrentGameType()); };
  // Waits for the new-cards popup to close, if there is one, so that the pass offer does not open
  // over it.
  if (PopupNewObject* newCards = mainUI.GetNewObjectPopup()) {
    newCards->onEventClose.Connect(&mainUI, openPass);
  } else {
    openPass();
  }
}

}  // namespace

void StageArrival::Begin() const {
  // The callback takes a copy, because the popup that made this value may be gone when the floor
  // is ready. The main screen is looked up afresh for the same reason.
  TycoonFacade::ReloadFloor([arrival = *this] {
    if (MainUI* mainUI = TycoonFacade::mainUI()) arrival.FollowUp(*mainUI);
  });
}

void StageArrival::FollowUp(MainUI& mainUI) const {
  ShowReviewOrAd(mainUI);
  if (IsEventGame()) {
    if (PackageItemManager* packages = PackageItemManager::Instance()) {
      packages->LastEventPackActive(packages->IsLastEventPack());
    }
    ShowEventOffers(mainUI);
  } else {
    AnnounceEvent(mainUI);
    IntroduceFeature(mainUI);
    AnnounceTimeAttack(mainUI);
  }
  mainUI.DrawEventEnterButton();
  mainUI.UpdateBingoSpinButton();
}

void StageArrival::ShowReviewOrAd(MainUI& mainUI) const {
  CW_DEBUG(LogFormat("Review Test: Show First Threshold: {0}", Tuning().review_appear_stage));
  // On this stage the main game asks for a review in place of the ad, even if `isSkipAds` is set.
  // An event game that reaches the same index goes on to the ad check.
  if (nextStageIdx == Tuning().review_appear_stage) {
    CW_DEBUG(Log("Review Test: Current Stage"));
    if (!IsEventGame()) {
      CW_DEBUG(Log("Review Test: Current GameType"));
      mainUI.ActiveLoadingDimObject(kDimSeconds);
      mainUI.OpenReviewPopup();
      return;
    }
  }
  if (isSkipAds) return;
  mainUI.ActiveLoadingDimObject(kDimSeconds);
  TycoonHelper::PlayInterstitialAds();
}

void StageArrival::AnnounceEvent(MainUI& mainUI) const {
  if (nextStageIdx < Tuning().event_appear_stage) return;
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  // `kMainGameType` here means that no event is running.
  if (eventIdx != kMainGameType) mainUI.OpenEventEnterPopup(eventIdx);
}

void StageArrival::IntroduceFeature(MainUI& mainUI) const {
  // One guide at most starts per stage, and the two fixed stages are tested first. If
  // `slot_start_stage` were StageBaseIdx + 4, the floor's tutorial check would run and no tickets
  // would be given.
  if (nextStageIdx == kManagerGuideStageIdx) {
    mainUI.ShowTutorialArrowStage3_MoldManager();
    mainUI.ShowTutorialArrowStage3_MachineLayer1Open();
  } else if (nextStageIdx == kShopGuideStageIdx) {
    if (FactoryMgr* floor = TycoonFacade::factoryMgr()) floor->CheckTutorial();
  } else if (nextStageIdx == Tuning().slot_start_stage) {
    Me::Home().AddItemCount(DataIndex::TicketIdx, kWelcomeTickets);
    Me::Home().bingoSpinData.bingoTuto = false;
  }
}

void StageArrival::AnnounceTimeAttack(MainUI& mainUI) const {
  StageData& stage = *Me::Home().CurrentStageData;
  // The stage's time attack is set up before it is asked whether to announce it.
  stage.InitTimeAttack();
  // The icon stays hidden on arrival; when the popup is shown and closed, its flight turns the
  // icon on as the reward lands.
  TycoonFacade::mainUI()->questUI->ActiveTimeAttackIcon(false);
  if (stage.IsTimeAttackOpenPopup(nextStageIdx)) mainUI.OpenTimeAttackPopup();
}

}  // namespace cw

/*
 * Chooses the tutorial hint for the floor and leads the player through the first press.
 * CheckTutorial sets the menus from the saved flags and shows the hint that NextTutorialGuide
 * picks. The first press saves its flag and starts a routine that holds the lock until the belt is
 * empty, then restores the line widgets and calls CheckTutorial again for the next hint.
 */
#include "core/game_type.h"
#include "engine/scene/routine.h"
#include "floor/factory_mgr.h"
#include "floor/guided_stages.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "floor/tutorial_guide.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr Vec2 kPressArrowOffset{0, 200};
/// Time to enjoy the first sale, before the next lesson.
constexpr float kPauseAfterFirstSale = 1;

// Stage 3 still counts as guided and stage 4 is the first to pass. An event game passes at once,
// and a missing stage does not.
bool HasEarnedMenus(const UserData& record) {
  const auto& stage = record.CurrentStageData;
  return IsEventGame() || (stage && stage->GetStageNum() > GuidedStages::kLastNumber);
}

}  // namespace

void FactoryMgr::CheckTutorial() {
  MainUI* mainUI = TycoonFacade::mainUI();
  if (mainUI == nullptr) return;
  const UserData& record = Me::Home();
  mainUI->ActiveBottomMenus(HasEarnedMenus(record));
  mainUI->ActiveQuestUI(record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT));

  switch (NextTutorialGuide(record)) {
    case TutorialGuide::None:
      break;
    case TutorialGuide::PressACake:
      // These stay off until the first press's routine reaches ResumeFactoryUIs.
      ActiveLineWidgets(false);
      mainUI->OpenProcessingTutorialPopup();
      break;
    case TutorialGuide::OpenALine:
      mainUI->OpenMachineOpenTutorialPopup();
      break;
    case TutorialGuide::PressAgain:
      if (MainCamera() == nullptr) break;
      mainUI->ShowTutorialArrow(*startRail->TransFactory(), *MainCamera(), ARROWPOSTYPE::RIGHT,
                                kPressArrowOffset);
      break;
    case TutorialGuide::NextStage:
      mainUI->ClearTutorialArrows();
      mainUI->OpenNextStageTutorialPopup();
      break;
    case TutorialGuide::VisitTheShop:
      mainUI->ShowTutorialArrow(mainUI->BtnShop(), ARROWPOSTYPE::TOP);
      break;
  }
}

void FactoryMgr::AdvanceTutorialOnPress() {
  UserData& record = Me::Home();
  const bool isFirstCake = !record.ContainTutorialFlag(TUTORIAL_FLAG::PROCESSING_MOLD);
  if (isFirstCake || !record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT)) {
    if (MainUI* mainUI = TycoonFacade::mainUI()) mainUI->ClearTutorialArrows();
  }
  if (!isFirstCake) return;
  // Saved before the routine starts, so a second press meanwhile returns above and cannot start
  // another.
  record.AddTutorialFlag(TUTORIAL_FLAG::PROCESSING_MOLD);
  firstRide = StartRoutine(CO_PlayTutorialProcessingMold());
}

Routine FactoryMgr::CO_PlayTutorialProcessingMold() {
  TycoonFacade::SetLock(true);
  // The wait comes before the test because CreateRailObject adds the product to the list only
  // after starting this routine. Testing first could find the list empty and release the lock at
  // once.
  do {
    co_await NextFrame();
  } while (!activeRailObjects.empty());
  co_await Seconds(kPauseAfterFirstSale);
  TycoonFacade::SetLock(false);
  ResumeFactoryUIs();
  CheckTutorial();
}

void FactoryMgr::ResumeFactoryUIs() { ActiveLineWidgets(true); }

void FactoryMgr::ActiveLineWidgets(bool active) {
  // The list holds base rails, so those that are not a SideRail are passed over.
  for (const auto& rail : sideRails) {
    if (auto* line = dynamic_cast<SideRail*>(rail.Get())) line->ActiveTutorial(active);
  }
}

}  // namespace cw

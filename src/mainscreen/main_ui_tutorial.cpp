// The operations of `MainUI` that guide a newcomer.

#include "engine/scene/object.h"
#include "floor/factory_mgr.h"
#include "floor/rails/side_rail.h"
#include "floor/rails/start_rail.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/third_stage_guides.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tutorial/tutorial_guides.h"
#include "mainscreen/tycoon_facade.h"

namespace cw {
namespace {

// Moves the arrow along y alone; only PointAtPress passes it.
constexpr Vec2 kPressArrowOffset{0, 200};

// Reads the floor when it is called, not when it is handed to OpenPanel. Without a floor, a start
// rail or a factory on it, no arrow is shown.
void PointAtPress() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  Object* press = floor != nullptr && floor->startRail ? floor->startRail->TransFactory() : nullptr;
  if (press == nullptr) return;
  // The press is given with the floor's main camera, which selects the overload for targets seen
  // through a camera; PointAtFirstLine uses the one without.
  TycoonFacade::mainUI()->ShowTutorialArrow(*press, *floor->MainCamera(), ARROWPOSTYPE::RIGHT,
                                            kPressArrowOffset);
}

// Points at the empty-line UI of side rail 1, and does nothing while the floor, that rail or that
// UI is absent.
void PointAtFirstLine() {
  const FactoryMgr* floor = TycoonFacade::factoryMgr();
  const SideRail* line = floor != nullptr ? floor->GetSideRail(1) : nullptr;
  if (line == nullptr || line->ObjectEmptyUI() == nullptr) return;
  TycoonFacade::mainUI()->ShowTutorialArrow(*line->ObjectEmptyUI(), ARROWPOSTYPE::TOP);
}

}  // namespace

// Returns null when the guides give no arrow, so a caller has to test the result before using it.
TutorialArrow* MainUI::ShowTutorialArrow(Object& parent, ARROWPOSTYPE posType, Vec2 offset,
                                         float autoDestroyTime) {
  TutorialArrow* arrow = guides->TakeArrow(parent);
  if (arrow != nullptr) arrow->Init(parent, posType, offset, autoDestroyTime);
  return arrow;
}

TutorialArrow* MainUI::ShowTutorialArrow(Object& target, Camera& camera, ARROWPOSTYPE posType,
                                         Vec2 offset, float autoDestroyTime) {
  TutorialArrow* arrow = guides->TakeArrow(target);
  if (arrow != nullptr) arrow->Init(target, camera, posType, offset, autoDestroyTime);
  return arrow;
}

void MainUI::ClearTutorialArrows() { guides->ClearArrows(); }

// PointAtPress is passed as a callback and not called here, so placing the arrow is left to the
// guides.
void MainUI::OpenProcessingTutorialPopup() {
  guides->OpenPanel("Tutorial_processMold", PointAtPress);
}

void MainUI::OpenMachineOpenTutorialPopup() {
  guides->OpenPanel("Tutorial_openMachine", PointAtFirstLine);
}

// The second machine panel has its own template but shares the arrow target of the first, rail 1.
void MainUI::OpenMachine2OpenTutorialPopup() {
  guides->OpenPanel("Tutorial_openMachine2", PointAtFirstLine);
}

void MainUI::OpenNextStageTutorialPopup() { guides->OpenPanel("Tutorial_nextStage"); }

void MainUI::OpenUpgradeManagerTutorialPopup() { guides->OpenPanel("Tutorial_upgradeManager"); }

void MainUI::OpenEquipAfterUpgradeManagerTutorialPopup() {
  guides->OpenPanel("Tutorial_equipManagerAfterUpgrade");
}

void MainUI::OpenGachaTutorialPopup() { guides->OpenPanel("Tutorial_gacha"); }

// Hands the panel back, unlike the other tutorial openers, so the caller can go on working with
// it.
TutorialPanel* MainUI::OpenGachaDoubleTutorialPopup() {
  return guides->OpenPanel("Tutorial_gacha_double");
}

void MainUI::OpenQuestCompleteTutorialPopup() { guides->OpenPanel("Tutorial_QuestComplete"); }

// The guides object lives for this one statement, so none of its own members can carry state from
// one step to the next.
void MainUI::ShowTutorialArrowStage3_MoldManager() { ThirdStageGuides(*this).GuideToPressSeat(); }

void MainUI::ShowTutorialArrowStage3_MachineLayer1Open() {
  ThirdStageGuides(*this).GuideToFirstLine();
}

void MainUI::ShowTutorialArrowStage3_Machine1Manager() {
  ThirdStageGuides(*this).GuideToLineSeat(1);
}

void MainUI::CheckTutorialStage3_LastMachineOpen() { ThirdStageGuides(*this).GuideToLineSeat(2); }

}  // namespace cw

/*
 * Points at the next seat or line to use, and hides the open buttons of lines that come too early.
 * The constructor looks up the floor and the stage once; on another stage it leaves them null, and
 * each guide then stops at its first check. HideOpenButton and ClearedQuests do not check these
 * pointers, so call them only after a seat or line was found through the floor.
 */
#include "mainscreen/tutorial/third_stage_guides.h"

#include <algorithm>

#include "core/game_type.h"
#include "engine/scene/object.h"
#include "floor/factory_mgr.h"
#include "floor/rails/side_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kPressLayer = 0;
constexpr int kFirstLine = 1;
constexpr Vec2 kSeatArrowOffset{0, 30};
constexpr float kSeatArrowScale = 0.7f;

}  // namespace

ThirdStageGuides::ThirdStageGuides(MainUI& hub) : hub(hub) {
  if (IsEventGame() || Me::Home().CurrentStageIdx() != kStageIdx) return;
  floor = TycoonFacade::factoryMgr();
  stage = Me::Home().CurrentStageData.get();
}

void ThirdStageGuides::GuideToPressSeat() const {
  const FactoryManager* seat = floor != nullptr ? floor->GetSeat(kPressLayer) : nullptr;
  if (seat == nullptr) return;
  if (!seat->IsEquiped()) {
    TutorialArrow* arrow = hub.ShowTutorialArrow(seat->Owner(), *floor->MainCamera(),
                                                 ARROWPOSTYPE::TOP, kSeatArrowOffset);
    // Has to follow the arrow's Init, which sets the scale back to 1.
    if (arrow != nullptr) arrow->Owner().SetLocalScale(kSeatArrowScale);
  }
  if (!seat->IsEquiped() || ClearedQuests() == 0) HideOpenButton(kFirstLine);
}

void ThirdStageGuides::GuideToFirstLine() const {
  const SideRail* line = floor != nullptr ? floor->GetSideRail(kFirstLine) : nullptr;
  if (line == nullptr || line->ObjectEmptyUI() == nullptr) return;
  hub.ShowTutorialArrow(*line->ObjectEmptyUI(), ARROWPOSTYPE::TOP);
}

void ThirdStageGuides::GuideToLineSeat(int layer) const {
  const SideRail* line = floor != nullptr ? floor->GetSideRail(layer) : nullptr;
  if (line == nullptr) return;
  const bool needsManager = line->IsOpened() && line->Seat() && !line->Seat()->IsEquiped();
  if (needsManager) SetActive(line->Seat()->tutorialIndicatorContents, true);
  if (needsManager || ClearedQuests() <= layer) HideOpenButton(layer + 1);
}

void ThirdStageGuides::HideOpenButton(int layer) const {
  if (const SideRail* line = floor->GetSideRail(layer)) SetActive(line->ObjectEmptyUI(), false);
}

int ThirdStageGuides::ClearedQuests() const {
  return static_cast<int>(
      std::ranges::count_if(stage->quests, [](const auto& quest) { return quest->isCleared; }));
}

}  // namespace cw

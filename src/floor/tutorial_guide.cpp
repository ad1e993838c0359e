/*
 * Picks the floor's hint by testing the tutorial flags in a fixed order and stopping at the first
 * one the record holds.
 */
#include "floor/tutorial_guide.h"

#include <utility>

#include "state/user_data.h"

namespace cw {

TutorialGuide NextTutorialGuide(const UserData& record) {
  // Row order decides: a record with both OPEN_MACHINE and CLICK_SLOT meets CLICK_SLOT first and
  // gets None, not PressAgain.
  static constexpr std::pair<TUTORIAL_FLAG, TutorialGuide> kGuideAfter[] = {
      {TUTORIAL_FLAG::CLICK_GACHA_FREE, TutorialGuide::None},
      {TUTORIAL_FLAG::UPGRADE_MANAGER, TutorialGuide::VisitTheShop},
      {TUTORIAL_FLAG::CLICK_NEXT_STAGE, TutorialGuide::None},
      {TUTORIAL_FLAG::CLICK_QUEST_COMPLETE, TutorialGuide::NextStage},
      {TUTORIAL_FLAG::CLICK_SLOT, TutorialGuide::None},
      {TUTORIAL_FLAG::OPEN_MACHINE, TutorialGuide::PressAgain},
      {TUTORIAL_FLAG::PROCESSING_MOLD, TutorialGuide::OpenALine},
  };
  for (const auto& [step, guide] : kGuideAfter) {
    if (record.ContainTutorialFlag(step)) return guide;
  }
  return TutorialGuide::PressACake;
}

}  // namespace cw

/*
 * Tests three floor rules that need no floor: the gold for a sale, the number of background tiles
 * and the next tutorial guide. Each test runs one function over fixed inputs; only the guide needs
 * a host and a record, whose flags it reads.
 */
#include <gtest/gtest.h>

#include "floor/background.h"
#include "floor/products/sale.h"
#include "floor/tutorial_guide.h"
#include "support/record_fixture.h"
#include "support/test_host.h"

namespace cw {
namespace {

TEST(Sale, TheCardSetValueIsAFactorOfWholePerCents) {
  // A set value of 0 or less leaves the amount alone. Others are cut to whole per cents before
  // use: 0.999 counts as 99, so 120 * 2 * 0.99 = 237.6, which is cut to 237.
  const struct {
    int boost;
    float cardSets;
    int gold;
  } cases[] = {{1, 0, 120}, {1, -1, 120}, {2, 1.25f, 300}, {2, 0.999f, 237}, {1, 0.5f, 60}};
  for (const auto& [boost, cardSets, gold] : cases) {
    EXPECT_EQ(SaleAmount(120, boost, cardSets), gold) << boost << " " << cardSets;
  }
}

TEST(Background, TilesCoverTheWholeReach) {
  EXPECT_EQ(Background::TileCount(-2, 5.6f), 6);
  // An empty reach still gets one tile.
  EXPECT_EQ(Background::TileCount(0, 0), 1);
}

TEST(TutorialGuide, TheFurthestStepDecides) {
  TestHost host;
  UserData& record = StartRecords();
  using enum TUTORIAL_FLAG;
  // Flags are combined to show that earlier steps do not matter: CLICK_SLOT gives no guide, but
  // with CLICK_QUEST_COMPLETE added the answer is NextStage.
  const std::pair<TUTORIAL_FLAG, TutorialGuide> cases[] = {
      {NONE, TutorialGuide::PressACake},
      {PROCESSING_MOLD, TutorialGuide::OpenALine},
      {OPEN_MACHINE, TutorialGuide::PressAgain},
      {OPEN_MACHINE | CLICK_SLOT, TutorialGuide::None},
      {CLICK_SLOT | CLICK_QUEST_COMPLETE, TutorialGuide::NextStage},
      {CLICK_QUEST_COMPLETE | CLICK_NEXT_STAGE, TutorialGuide::None},
      {CLICK_NEXT_STAGE | UPGRADE_MANAGER, TutorialGuide::VisitTheShop},
      {ALL, TutorialGuide::None},
  };
  for (const auto& [flags, guide] : cases) {
    record.TutorialFlag = static_cast<int>(flags);
    EXPECT_EQ(NextTutorialGuide(record), guide) << record.TutorialFlag;
  }
}

}  // namespace
}  // namespace cw

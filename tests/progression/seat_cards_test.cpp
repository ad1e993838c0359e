/*
 * Checks which cards a production line shows in its seats, which of them counts as manager, and
 * how full a card's gauge is. The fixture moves the record to a fixed stage, and the tests bend
 * that stage's requirements before asking for the seats.
 */
#include "progression/cards/seat_cards.h"
#include "progression/cards/card_gauge_ui.h"

#include <gtest/gtest.h>

#include <tuple>

#include "support/record_fixture.h"
#include "support/test_host.h"

namespace cw {
namespace {

class SeatCardsTest : public testing::Test {
 protected:
  SeatCardsTest() { record.ForcedClearStage(StageInfo::kIdxBase + 3); }

  StageData& Stage() { return *record.CurrentStageData; }
  // Hands out the table row's own list, so edits reach the code under test.
  auto& Requirements() { return const_cast<StageRow*>(Stage().stageInfo())->ManagerLevels; }
  const std::vector<int>& LineCards() { return Stage().GetFactory(1)->machineInfo()->CardIdx; }

  TestHost host;
  UserData& record = StartRecords();
};

TEST_F(SeatCardsTest, AnotherRequiredCardIsShownFirstButAddsNoBonus) {
  constexpr int kOther = 50203;
  Requirements().front() = {kOther, 4};
  for (const int idx : {kOther, LineCards()[0], LineCards()[1]}) {
    record.AddItemCount(idx, 1);
    // Level 3 is below the required 4.
    record.GetCard(idx)->Level = 3;
  }

  const SeatCards cards = SeatCards::OfLayer(Stage(), 1).value();
  // The required card takes the first cell and line card 1 loses its place although it is owned.
  // The manager and the bonus still come from the line's own cards.
  EXPECT_EQ(cards.shown, (SeatCards::Ids{kOther, LineCards()[0], LineCards()[2], LineCards()[3]}));
  EXPECT_EQ(cards.Manager(), LineCards()[0]);
  EXPECT_EQ(cards.needLevel, 4);
  EXPECT_EQ(cards.Bonus(record), Stage().GetFactory(1)->BonusValue());
}

TEST_F(SeatCardsTest, GapsInTheTablesLeaveCellsEmpty) {
  Requirements().clear();
  EXPECT_EQ(SeatCards::OfLayer(Stage(), 1).value().shown[0], SeatCards::kNone);
  EXPECT_FALSE(SeatCards::OfLayer(Stage(), 99));
}

TEST(CardGauge, IsFullWhenNoCopiesAreNeeded) {
  // Needing 0 copies must give a full gauge instead of a division by zero, and 12 of 10 is capped
  // at 1.
  for (const auto& [copies, needed, share] :
       {std::tuple{0, 0, 1.0f}, {3, 0, 1.0f}, {5, 10, 0.5f}, {12, 10, 1.0f}, {0, 4, 0.0f}}) {
    EXPECT_EQ(CardGaugeUI::Share(copies, needed), share) << copies << "/" << needed;
  }
}

}  // namespace
}  // namespace cw

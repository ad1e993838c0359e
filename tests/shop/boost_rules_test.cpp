/*
 * Checks when boost milestones become claimable and what the flying balloon pays. Milestone tests
 * feed a made-up ladder into the table and move the record's boosted time across the thresholds.
 * Balloon tests change the tuning values and compare plain with boosted amounts on the current
 * stage, which must be staffed wherever gold is expected.
 */
#include "shop/boosts/boost_milestones.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/base/per_run.h"
#include "shop/boosts/fly_reward.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "support/record_fixture.h"
#include "support/test_host.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

constexpr int kHour = 3600;

/// A day's ladder of boosts: one step of `Time` seconds each, with rewards on the listed orders.
TableRows Ladder(int steps, std::initializer_list<int> rewarded) {
  TableRows rows;
  for (int order = 1; order <= steps; ++order) {
    const bool hasReward = std::find(rewarded.begin(), rewarded.end(), order) != rewarded.end();
    // Steps without a reward carry -1 as type and index; these are the rows that the milestones
    // must pass over.
    rows.push_back({{"order", std::to_string(order)},
                    {"time_value", std::to_string(2 * kHour)},
                    {"reward_type", hasReward ? "211" : "-1"},
                    {"reward_idx", hasReward ? "10001" : "-1"},
                    {"reward_value", hasReward ? "5" : "0"}});
  }
  return rows;
}

class BoostRulesTest : public testing::Test {
 protected:
  void UseLadder(const TableRows& rows) { PerRun<AdDoubleInfo>().Parsing(rows); }

  TestHost host;
  UserData& record = StartRecords();
};

TEST_F(BoostRulesTest, AStepIsReachedAtItsOrderTimesItsTimeNotAtTheSumOfTheSteps) {
  UseLadder(Ladder(6, {2, 4}));
  ASSERT_NE(BoostMilestones::Rows()[1], nullptr);
  // Index 1 is the second rewarded row, here order 4, so the threshold is 4 times 2 hours, or 8
  // hours.
  EXPECT_EQ(BoostMilestones::Threshold(*BoostMilestones::Rows()[1]), 8 * kHour);

  // One second short of the second milestone, yet well past the first at 4 hours.
  record.MultiplierActivationTime_RewardCheck = 8 * kHour - 1;
  EXPECT_TRUE(BoostMilestones::IsWaiting(record, 0));
  EXPECT_FALSE(BoostMilestones::IsWaiting(record, 1));
  record.MultiplierActivationTime_RewardCheck = 8 * kHour;
  EXPECT_TRUE(BoostMilestones::IsWaiting(record, 1));
  // Claiming is recorded by these flags, so the time reached alone no longer makes a milestone
  // wait.
  record.MultiplierActivation_Reward_1 = record.MultiplierActivation_Reward_2 = true;
  EXPECT_FALSE(BoostMilestones::AnyWaiting(record));
}

TEST_F(BoostRulesTest, AMissingMilestoneIsNeverWaiting) {
  UseLadder(Ladder(3, {2}));
  EXPECT_EQ(BoostMilestones::Rows()[1], nullptr);
  // Zero is the telling value: a missing milestone treated as having a threshold of 0 would count
  // as reached here.
  record.MultiplierActivationTime_RewardCheck = 0;
  EXPECT_FALSE(BoostMilestones::AnyWaiting(record));

  // Past the 4 hours of order 2, the only milestone in this ladder.
  record.MultiplierActivationTime_RewardCheck = 6 * kHour;
  EXPECT_TRUE(BoostMilestones::AnyWaiting(record));
  record.MultiplierActivation_Reward_1 = true;
  // With the first claimed, nothing is left to claim, and the red dot goes.
  EXPECT_FALSE(BoostMilestones::AnyWaiting(record));
}

TEST_F(BoostRulesTest, TheBalloonBringsNoNutsWithoutADivisorOrAQuestChest) {
  const StageData& stage = *record.CurrentStageData;
  Tuning().Ad_fly_nut_value = 2;
  // Shows that the stage does yield nuts, so the zeros below come from the change made just before
  // each.
  EXPECT_GT(FlyReward::NutAmount(stage), 0);
  // The value is used as a divisor, so zero has to be caught before the division.
  Tuning().Ad_fly_nut_value = 0;
  EXPECT_EQ(FlyReward::NutAmount(stage), 0);

  // Restored first, so that the emptied chest table is the only possible cause of the zero.
  Tuning().Ad_fly_nut_value = 2;
  PerRun<ChestInfo>().ClearDatas();
  EXPECT_EQ(FlyReward::NutAmount(stage), 0);
}

TEST_F(BoostRulesTest, ABoostedBalloonPaysTwiceTheGoldOfItsSeconds) {
  // The stage has to produce something for the gold amounts to be above zero.
  StaffStage(record);
  const StageData& stage = *record.CurrentStageData;
  // Production counts whole products, so twice the seconds is seldom twice the gold.
  for (const int seconds : {7, 45, 60, 61}) {
    Tuning().Ad_fly_value = seconds;
    const BigInt plain = FlyReward::GoldAmount(stage, /*boosted=*/false);
    // Without this check a plain amount of zero would satisfy the doubling below and prove
    // nothing.
    ASSERT_GT(plain, 0) << seconds << " s";
    EXPECT_EQ(FlyReward::GoldAmount(stage, /*boosted=*/true), plain * 2) << seconds << " s";
  }
}

TEST_F(BoostRulesTest, ABoostedBalloonCarriesTwiceTheSecondsOfWorkAndFliesWhereTheyMakeSome) {
  StaffStage(record);
  const StageData& stage = *record.CurrentStageData;
  // The fewest seconds in which the floor sells something.
  const auto carriedIn = [&stage](int seconds) {
    // Changes the shared tuning as a side effect, so the value has to be set again after the
    // search.
    Tuning().Ad_fly_value = seconds;
    return FlyReward::CarriedGold(stage, /*boosted=*/false);
  };
  int first = 1;
  while (carriedIn(first) == 0) {
    // Bounds the search, so a floor that never sells ends the test instead of hanging it.
    ASSERT_LT(first, 600);
    ++first;
  }
  // With a first sale after 1 second, the rounded half would also be 1 and would already sell.
  ASSERT_GE(first, 2);
  // Half, rounded up: for 7 this gives 4, too short by itself, while its double, 8, is enough.
  Tuning().Ad_fly_value = (first + 1) / 2;
  EXPECT_EQ(FlyReward::CarriedGold(stage, /*boosted=*/false), 0);
  EXPECT_GT(FlyReward::CarriedGold(stage, /*boosted=*/true), 0);
  // The offer itself doubles the gold: twice nothing.
  EXPECT_EQ(FlyReward::GoldAmount(stage, /*boosted=*/true), 0);
}

}  // namespace
}  // namespace cw

/*
 * Checks the arithmetic and claiming rules around event points: compound prices, the station's
 * yield, the roulette and the pass track. Tests that need their own numbers overlay a JSON table
 * before the records are started, then act on the event record and compare exact balances. Several
 * amounts are chosen to pass the largest int, so a result that was narrowed on its way would show
 * up as a wrong number. The last test also restarts the host to see that a claim and its payment
 * were stored together.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "events/points/compound_price.h"
#include "events/points/pass_track.h"
#include "events/points/roulette.h"
#include "events/station/station_rules.h"
#include "state/tuning.h"
#include "support/record_fixture.h"
#include "support/test_host.h"
#include "tables/events/event_invest_info.h"
#include "tables/events/event_roulette_info.h"

namespace cw {
namespace {

constexpr int kEvent = 8;
constexpr int kMaxInt = std::numeric_limits<int>::max();
constexpr int kWarpSeconds = 2'000'000'000;

struct PriceCase {
  int base;
  float growth;
  int purchases;
  int price;
};

// The price is base * (1 + growth) ^ purchases with the fraction dropped: 100 * 5 * 5 = 2500, and
// 60 * 1.1 ^ 3 = 79.86 gives 79. Twelve purchases at growth 4 would cost about 24 billion, so the
// largest int is expected, and 10'000 purchases must end at the same limit.
TEST(CompoundPriceTest, GrowsWithEachPurchaseAndStopsAtTheLargestInt) {
  for (const PriceCase& c : {PriceCase{100, 4, 0, 100}, PriceCase{100, 4, 1, 500},
                             PriceCase{100, 4, 2, 2500}, PriceCase{60, 0.1f, 3, 79},
                             PriceCase{100, 4, 12, kMaxInt}, PriceCase{100, 4, 10'000, kMaxInt}}) {
    EXPECT_EQ(CompoundPrice(c.base, c.growth, c.purchases), c.price)
        << c.base << " after " << c.purchases;
  }
}

std::string RouletteRow(int type, int order, int idx, int value) {
  return fmt::format(R"({{"type": "{}", "order": "{}", "reward_type": "101", "reward_idx": "{}",
                         "reward_value": "{}", "ratio": "100"}})",
                     type, order, idx, value);
}

/// A player inside the game of event 8.
class EventPointsTest : public testing::Test {
 protected:
  // Switches to the event's record after the records exist. From then on Me::Home(), and with it
  // Record() and Event(), means the record of event 8 and not the main one.
  void Enter() {
    StartRecords();
    SwitchRecord(kEvent);
  }

  static UserData& Record() { return Me::Home(); }
  static EventData& Event() { return Record().eventData; }

  LogCapture log;
  TestHost host;
};

TEST_F(EventPointsTest, TheStationsYieldIsCappedAtTheLargestIntInsteadOfWrapping) {
  host->assets.Overlay("Metas/Event_Point.json",
                       R"([{"level": "1", "price": "200", "value": "2000000000", "time": "10"}])");
  Enter();
  // The floor builds the station at its first level.
  Event().pointLevel = 1;
  // Pins the yield before the investment, so that the cap seen below can come only from doubling
  // it to 4,000,000,000, above the int limit of 2,147,483,647.
  ASSERT_EQ(StationRules::Yield(Record()), 2'000'000'000);
  // The production investment doubles it, past what an int holds.
  const auto& rows = Metadata::EventInvest().GetInvestList();
  const auto production =
      std::ranges::find(rows, INVEST_TYPE::UPGRADE_PRODUCTION, &EventInvestRow::invest_type);
  ASSERT_NE(production, rows.end());
  Event().InvestLevelUp(production->index);
  EXPECT_EQ(StationRules::Yield(Record()), kMaxInt);
}

TEST_F(EventPointsTest, AFreeSpinWhoseGiftTheWheelLacksKeepsTheDrawnPrize) {
  Enter();
  Tuning().event_roulette_point_free_reward = 99;
  const EventRouletteRow* prize = Roulette::Spin(Record(), Wheel::Points);
  ASSERT_NE(prize, nullptr);
  const auto& pointWheel = Metadata::EventRoulette().GetInfosTypeList(1);
  // Compares addresses, so the prize has to be a row of the point wheel's own list and not a copy.
  // The lambda must take the row by reference for this to work.
  EXPECT_TRUE(std::ranges::any_of(pointWheel, [&](const auto& row) { return &row == prize; }));
  // A free spin sets this flag and leaves the count of spins at 0.
  EXPECT_TRUE(Event().isFirstRoulette());
  EXPECT_EQ(Event().rouletteCnt, 0);
}

TEST_F(EventPointsTest, AnEmptyWheelIsRefusedBeforeItIsPaid) {
  std::string rows = "[";
  // All eight rows have type 2, which leaves the list of type 1, the point wheel, empty.
  for (int order = 1; order <= 8; ++order) {
    rows += RouletteRow(/*type=*/2, order, DataIndex::FreeNutIdx, order) + (order < 8 ? "," : "]");
  }
  host->assets.Overlay("Metas/Event_Roulette.json", rows);
  Enter();
  log.errors.clear();
  // Marks the free spin as used. With a million points on hand as well, the spin can be refused
  // only for the empty wheel, and the unchanged balance shows that nothing was taken.
  Event().SetFirstRoulette(true);
  Event().AddPoint(1'000'000);
  const BigInt points = Event().point;
  EXPECT_EQ(Roulette::Spin(Record(), Wheel::Points), nullptr);
  EXPECT_EQ(Event().point, points);
  EXPECT_EQ(Event().rouletteCnt, 0);
  log.errors.clear();
}

TEST_F(EventPointsTest, ClaimingSeveralStepsPaysATimeWarpsLargeGoldWhole) {
  const std::string steps = fmt::format(
      R"([{{"type": "{0}", "point_value": "10", "reward_nor_type": "211", "reward_nor_idx": "10001",
            "reward_nor_value": "3", "reward_pre_type": "211", "reward_pre_idx": "10001",
            "reward_pre_value": "1"}},
          {{"type": "{0}", "point_value": "20", "reward_nor_type": "801", "reward_nor_idx": "10401",
            "reward_nor_value": "{1}", "reward_pre_type": "211", "reward_pre_idx": "10001",
            "reward_pre_value": "1"}},
          {{"type": "{0}", "point_value": "30", "reward_nor_type": "211", "reward_nor_idx": "10001",
            "reward_nor_value": "4", "reward_pre_type": "211", "reward_pre_idx": "10001",
            "reward_pre_value": "1"}}])",
      kEvent, kWarpSeconds);
  for (const char* table : {"Metas/Event_PointPass.json", "Metas/Event_PointPass_CN.json"}) {
    host->assets.Overlay(table, steps);
  }
  UserData& main = StartRecords();
  // 25 points reach the steps at 10 and 20 but not the one at 30. Steps are counted from 0, so
  // index 1 is the last that can be claimed and index 2 is refused.
  Me::GetHomeType(kEvent).eventData.pointPassValue = 25;
  const BigInt warpGold = main.CurrentStageData->GetOfflineGoldTemp(kWarpSeconds, false, true);
  ASSERT_GT(warpGold, BigInt(kMaxInt));
  const BigInt gold = main.GetGold();

  const PassTrack track(kEvent, /*premium=*/false);
  EXPECT_FALSE(track.CanClaim(2));
  // Claiming index 1 also pays the unclaimed step 0 before it: 3 gems from the first step and the
  // time warp's gold from the second. The premium column's gems stay out because the track was
  // made without premium.
  track.Claim(1);
  EXPECT_EQ(main.GetGold() - gold, warpGold);
  EXPECT_EQ(main.GetItemCount(DataIndex::FreeCashIdx), 3);
  EXPECT_EQ(track.Next(), 2);
  EXPECT_TRUE(track.Claim(1).empty());
  EXPECT_EQ(main.GetItemCount(DataIndex::FreeCashIdx), 3);

  // The rewards were stored with the steps that paid them.
  host.Restart();
  // The record is fetched anew after the restart, while gold is a value copied before the claim
  // and still serves as the base of the comparison.
  UserData& again = StartRecords();
  EXPECT_EQ(again.GetItemCount(DataIndex::FreeCashIdx), 3);
  EXPECT_EQ(again.GetGold() - gold, warpGold);
  EXPECT_EQ(Me::GetHomeType(kEvent).eventData.pointRewardCnt, 2);
}

}  // namespace
}  // namespace cw

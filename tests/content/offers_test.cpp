/*
 * Checks the rules that tie together the shipped constants, shop rows, card prices, packages,
 * reward ladders, investments and event passes. Much of it concerns relations between rows or
 * tables, such as ids that must exist elsewhere, numbering without gaps and totals that must be
 * reachable. Rows, Where and Column from ContentTest supply the cells in file order, and several
 * expectations depend on that order.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <numeric>

#include "content/content_test.h"
#include "core/data_index.h"

namespace cw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::Le;
using testing::Lt;
using testing::Not;
using testing::SizeIs;

class ContentOffers : public ContentTest {
 protected:
  // An unknown key records a failure and yields 0, so the test goes on and can report further
  // keys.
  float Define(std::string_view key) {
    for (const ShippedRow& row : Rows("Define")) {
      if (row["idx"] == key) return std::stof(row["value"]);
    }
    ADD_FAILURE() << "no constant " << key;
    return 0;
  }
};

TEST_F(ContentOffers, ConstantsAreExactAsFloatsAndSafeToDivideBy) {
  EXPECT_THAT(Names("Define", {"idx"}), SizeIs(91));
  // Up to 1 << 24, which is 16777216, a float holds every whole number exactly; beyond that,
  // neighbouring ones start to merge.
  for (const ShippedRow& row : Rows("Define")) EXPECT_LE(Define(row["idx"]), 1 << 24) << row["idx"];
  for (const char* key :
       {"quest_clear_count_show_interstitial", "event_quest_clear_count_show_interstitial",
        "offline_max", "shop_card_refresh", "roulette_spin_price", "Ad_fly_nut_value"}) {
    EXPECT_GT(Define(key), 0) << key;
  }
  for (const char* key : {"Ad_Double_value", "Ad_Chest_double_value", "Ad_exchange_value"}) {
    EXPECT_EQ(Define(key), 2) << key;
  }
  EXPECT_EQ(Define("Ad_fly_ratio") + Define("Ad_fly_nut_ratio"), 100);
  EXPECT_LE(Define("Ad_Chest_double_appear_stage"), 20103);
  EXPECT_GT(Define("Ad_quest_clear_start_stage"), 20103);
  EXPECT_GE(Define("slot_start_stage"), 20105);
  EXPECT_THAT(Ids("Shop"), Contains(Define("card_upgrade_lack_shop_display_idx")));
}

TEST_F(ContentOffers, EveryShopRowCanBeBought) {
  std::set<int> tabs;
  std::vector<int> timers, currencies;
  for (const ShippedRow& row : Rows("Shop")) {
    SCOPED_TRACE(row["idx"]);
    const int item = row.Int("item_idx"), price = row.Int("price_idx"), tab = row.Int("tap");
    const bool opens = DataIndex::IsChest(item) || DataIndex::IsTimeWarp(item);
    EXPECT_TRUE(Ids("Item").contains(item) || Ids("Chest").contains(item) ||
                Ids("Package").contains(item));
    // Chests and time warps cost gems or a wait. Anything else costs gems or has -1, and the next
    // line ties -1 to having a purchase key.
    EXPECT_TRUE(price == DataIndex::CashIdx || price == (opens ? DataIndex::TimeIdx : -1));
    EXPECT_EQ(price == -1, !row["purchase_key"].empty());
    EXPECT_EQ(price == DataIndex::TimeIdx, row.Int("time_idx") != -1);
    // Holds in both directions: rows selling item 90001 have a `tuto_target` of 0, and no other
    // row does.
    EXPECT_EQ(row.Int("tuto_target") == 0, item == 90001);
    if (price == DataIndex::TimeIdx) timers.push_back(row.Int("time_idx"));
    // Rows outside the tabs still count towards the timers, which are collected before this line.
    if (tab == -1) continue;
    // The hundreds give the tab group: 203 belongs to 2.
    tabs.insert(tab / 100);
    if (DataIndex::IsCurrency(item)) currencies.push_back(item);
  }
  // Without a sort, only neighbouring repeats collapse. The expectation below therefore also
  // demands that the rows of a currency stand together, free cash first.
  currencies.erase(std::unique(currencies.begin(), currencies.end()), currencies.end());
  EXPECT_THAT(tabs, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(currencies, ElementsAre(DataIndex::FreeCashIdx, DataIndex::FreeNutIdx));
  // Timer numbers must be unique and without gaps, in any order: three timers use 0, 1 and 2.
  EXPECT_THAT(timers, testing::UnorderedElementsAreArray(CountFrom(0, timers.size())));
  EXPECT_EQ(Where("Shop", "time_idx", 0).at(0).Int("item_idx"), 90001);
  EXPECT_TRUE(DataIndex::IsTimeWarp(Row("Shop", 102002).Int("item_idx")));

  // The warp tab opens on the large free warp; the others are bought with gems.
  std::vector<int> warpPrices;
  for (const ShippedRow& row : Rows("Shop")) {
    if (DataIndex::IsTimeWarp(row.Int("item_idx"))) warpPrices.push_back(row.Int("price_idx"));
  }
  // Guards `front` and `begin() + 1` below, which need at least one entry.
  ASSERT_THAT(warpPrices, SizeIs(Gt(1u)));
  EXPECT_EQ(warpPrices.front(), DataIndex::TimeIdx);
  EXPECT_THAT(std::vector(warpPrices.begin() + 1, warpPrices.end()), Each(DataIndex::CashIdx));
  for (int pass : {120001, 120002, 120003}) EXPECT_GT(Row("Shop", pass).Int("price_value"), 0);
}

// The rotating offer shows three cards at once, drawn from those with a price.
TEST_F(ContentOffers, EnoughCardsAreForSaleForGemsOrNuts) {
  const std::vector<int> prices = Column(Rows("Card"), "price_type");
  // A price of -1 means not for sale: ten cards with seven at -1 leave just enough.
  EXPECT_GE(prices.size() - std::ranges::count(prices, -1), 3u);
  EXPECT_THAT(prices, Each(testing::AnyOf(-1, DataIndex::CashIdx, DataIndex::FreeNutIdx)));
}

TEST_F(ContentOffers, TimedPackagesCanRotateForEveryKindOfPlayer) {
  // Counts packages by their type and the second number of their second condition.
  std::map<std::pair<int, int>, int> perGameAndBuyer;
  for (const ShippedRow& package : Rows("Package")) {
    SCOPED_TRACE(package["shop_idx"]);
    const std::vector<int> rewards = package.Ints("item_list");
    EXPECT_THAT(package.Ints("item_img"), SizeIs(rewards.size()));
    if (package.Int("idx") == DataIndex::LastPassPackIdx) {
      EXPECT_GT(package.Int("buy_limit"), 0);
      EXPECT_THAT(package.Ints("limit_condition"), ElementsAre(1));
      for (int id : rewards) EXPECT_TRUE(DataIndex::IsCard(id) || DataIndex::IsNut(id)) << id;
    } else if (package.Ints("limit_condition") != std::vector{-1}) {
      // Conditions are pairs: "(0:1);(3:2)" gives 0 and 3 at position 0, and 1 and 2 at position
      // 1, of which the count below uses the 2.
      ASSERT_THAT(package.Ints("limit_condition"), ElementsAre(0, 3));
      ASSERT_THAT(rewards, ElementsAre(testing::Truly(DataIndex::IsChest),
                                       testing::Truly(DataIndex::IsCurrency)));
      EXPECT_EQ(Row("Chest", rewards[0]).Int("Ad_double"), 0);
      ++perGameAndBuyer[{package.Int("type"), package.Ints("limit_condition", 1).at(1)}];
    }
  }
  // There must be four combinations with at least two packages each, since a lone one would have
  // nothing to rotate with.
  EXPECT_THAT(perGameAndBuyer, AllOf(SizeIs(4), Each(testing::Pair(testing::_, Gt(1)))));
}

TEST_F(ContentOffers, LaddersAndReelsHaveTheShapeOfTheirScreens) {
  EXPECT_EQ(Column(Rows("DailyReward"), "day"), CountFrom(1, 7));
  EXPECT_TRUE(Rises(Column(Rows("Relay_Race"), "clear_cnt")));

  const ShippedRows& boosts = Rows("Ad_Double");
  EXPECT_EQ(Column(boosts, "order"), CountFrom(1, boosts.size()));
  EXPECT_THAT(Ids("Ad_Double", "time_value"), SizeIs(1));
  EXPECT_EQ(boosts.at(0).Int("time_value") % 3600, 0);
  // Exactly two boosts carry a reward, and the line below rules out the last boost as one of them.
  EXPECT_THAT(Where("Ad_Double", "reward_idx", -1), SizeIs(boosts.size() - 2));
  EXPECT_EQ(boosts.back().Int("reward_idx"), -1);

  EXPECT_THAT(Ids("Spin_Bingo", "slot_num"), ElementsAre(1, 2, 3));
  // The shop's pictures are not in the reels' set.
  EXPECT_THAT(Ids("Spin_Bingo", "reward_img"),
              Each(AllOf(Not(AllOf(Ge(111), Le(123))), Not(AllOf(Ge(211), Le(216))))));
  // The reels share the rows equally, and each numbers its items from 1 in file order.
  for (int reel : {1, 2, 3}) {
    EXPECT_EQ(Column(Where("Spin_Bingo", "slot_num", reel), "item_num"),
              CountFrom(1, Rows("Spin_Bingo").size() / 3));
  }

  // Eight rows of wheel 1 must come first, then eight of wheel 2.
  std::vector<int> wheels(8, 1);
  wheels.resize(16, 2);
  EXPECT_EQ(Column(Rows("Event_Roulette"), "type"), wheels);
  for (const char* key : {"event_roulette_point_free_reward", "event_roulette_point_ad_reward"}) {
    EXPECT_THAT(Where("Event_Roulette", "order", static_cast<int>(Define(key))), SizeIs(2)) << key;
  }
}

TEST_F(ContentOffers, InvestmentsKeepThePositionsThatSavesKnowThemBy) {
  // The order is part of the check: moving a row would change which investment a position stands
  // for.
  EXPECT_THAT(Column(Rows("Event_Invest"), "invest_type"), ElementsAre(0, 0, 1, 2, 2));
  EXPECT_THAT(Column(Rows("Event_Invest"), "invest_idx"), ElementsAre(0, 99, 99, 0, 99));
  for (const ShippedRow& row : Rows("Event_Invest")) {
    const std::vector<int> effects = row.Ints("invest_add");
    EXPECT_TRUE(Rises(effects));
    EXPECT_THAT(effects, Each(Lt(100)));
    // The price compounds once per effect: 100 with a `price_add` of 50 and three effects reaches
    // 337.5. The result must still fit an int.
    const double rise = 1 + row.Int("price_add") / 100.0;
    EXPECT_LT(row.Int("price_value") * std::pow(rise, effects.size()), INT_MAX);
  }
}

TEST_F(ContentOffers, EachPassCanBeFinishedByQuestsAndEndsOnAMasterChef) {
  for (int event : kEventIds) {
    const std::vector<int> quests = Column(Where("Stage", "event_type", event), "quest_value");
    const std::vector<int> perQuest =
        Column(Where("Event_Point_Maker", "event_type", event), "clear_reward_value");
    // Pairs stages with point rows by position, so the second list must be at least as long as the
    // first. Quests of 10 and 20 at 2 and 3 points make 80 reachable.
    const int reachable = std::inner_product(quests.begin(), quests.end(), perQuest.begin(), 0);
    for (const char* table : kPassTables) {
      SCOPED_TRACE(testing::Message() << table << " of event " << event);
      const ShippedRows steps = Where(table, "type", event);
      // Stops here when steps are lacking, because `back` below needs a last one.
      ASSERT_THAT(steps, SizeIs(testing::Ge(15u)));
      EXPECT_TRUE(Rises(Column(steps, "point_value")));
      // Claimed lines merge by item, so an item shows one picture throughout.
      std::map<int, std::set<int>> icons;
      for (const ShippedRow& step : steps) {
        for (const std::string track : {"nor", "pre"}) {
          icons[step.Int("reward_" + track + "_idx")].insert(step.Int("reward_" + track + "_type"));
        }
      }
      EXPECT_THAT(icons, Each(testing::Pair(testing::_, SizeIs(1))));
      // The steps rise, so if the last is within reach, the earlier ones are too.
      EXPECT_THAT(steps.back().Int("point_value"), Le(reachable));
      EXPECT_EQ(Row("Card", steps.back().Int("reward_pre_idx"))["type"], "SPECIAL");
    }
  }
}

}  // namespace
}  // namespace cw

/*
 * Checks the shipped tables against one another and against the id ranges and icon names that the
 * code holds. The tests read rows through the helpers of ContentTest, mainly as sets of ids, and
 * compare those sets. They share no state of their own, so they can run in any order. In the
 * columns of ids, -1 stands for "none" and is let through or skipped.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "content/content_test.h"
#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/data/assets.h"

namespace cw {
namespace {

using testing::IsSubsetOf;
using testing::IsSupersetOf;

using ContentReferences = ContentTest;

TEST_F(ContentReferences, EveryIdThatARowNamesHasARow) {
  struct Reference {
    std::string table;
    std::vector<std::string> columns;
    std::string target;
  };
  // Read an entry as: the ids in these columns of the table must be ids of rows in the target. The
  // Machine idx entry uses a table's own id as the reference, so a machine without a Machine_Slot
  // row fails.
  const Reference references[] = {
      {"Stage", {"quest_reward", "clear_reward_idx"}, "Chest"},
      {"Stage", {"mold_manager_idx", "manager_lv"}, "Card"},
      {"Product", {"machine_idx"}, "Machine"},
      {"Machine", {"idx"}, "Machine_Slot"},
      {"Machine", {"card_idx"}, "Card"},
      {"Card", {"idx", "price_type"}, "Item"},
      {"Upgrade_Card", {"item_idx"}, "Item"},
      {"Related", {"card_idx"}, "Card"},
      {"GachaPercentage", {"item_idx"}, "Card"},
      {"Event_Point_Maker", {"main_manager", "sub_manager"}, "Card"},
      {"Package", {"shop_idx"}, "Shop"},
      {"Timeattack", {"start_stage"}, "Stage"},
      {"Timeattack", {"reward_idx"}, "Chest"},
  };
  for (const auto& [table, columns, target] : references) {
    std::set<int> known = Ids(target);
    // With -1 among the known ids, a column may leave its reference out. Any other id without a
    // row fails, 0 included unless the target has a row 0.
    known.insert(-1);
    for (const std::string& column : columns) {
      EXPECT_THAT(Ids(table, column), IsSubsetOf(known)) << table << "." << column;
    }
  }
  // A stat_group is not the id of a row, so it is matched against a column of Related_Stat. Here
  // -1 gets no exception.
  EXPECT_THAT(Ids("Related", "stat_group"), IsSubsetOf(Ids("Related_Stat", "stat_group")));
}

// The loader reads only the columns that it knows, and an empty piece of a list reads as 0 or "".
TEST_F(ContentReferences, EveryRowOfATableHasItsColumnsAndNoListHasAnEmptyEntry) {
  const std::vector<std::string> files = Assets::Current().List("Metas", ".json");
  // The count is pinned, so adding or removing a table means changing it here. The loop below
  // takes its tables from the same list.
  EXPECT_THAT(files, testing::SizeIs(34));
  for (const std::string& file : files) {
    const std::string table(Assets::BareName(file));
    const ShippedRows& rows = Rows(table);
    for (const ShippedRow& row : rows) {
      SCOPED_TRACE(testing::Message() << table << " " << row.cells.begin()->second);
      // The columns are compared with those of the first row, so one row with a column too many or
      // too few is reported by its first cell.
      EXPECT_TRUE(
          std::ranges::equal(row.cells | std::views::keys, rows.front().cells | std::views::keys));
      for (const auto& [column, cell] : row.cells) {
        // Only a cell with a semicolon is treated as a list. A wholly empty cell therefore passes,
        // while "1;;2" fails for its middle entry.
        if (cell.find(';') == cell.npos) continue;
        EXPECT_THAT(row.List(column), testing::Not(testing::Contains(""))) << column;
      }
    }
  }
}

TEST_F(ContentReferences, EveryIdIsInTheRangeOfItsKind) {
  struct Range {
    std::string table;
    int above;
    int below;
  };
  const Range ranges[] = {
      {"Stage", DataIndex::StageMinIdx, DataIndex::StageMaxIdx},
      {"Machine", DataIndex::MachineMinIdx, DataIndex::MachineMaxIdx},
      {"Card", DataIndex::CardMinIdx, DataIndex::CardMaxIdx},
      {"Quest", DataIndex::QuestMinIdx, DataIndex::QuestMaxIdx},
      {"Chest", DataIndex::ChestMinIdx, DataIndex::ChestMaxIdx},
  };
  for (const auto& [table, above, below] : ranges) {
    // Both bounds are exclusive: an id equal to the minimum or the maximum already fails.
    EXPECT_THAT(Ids(table), testing::Each(testing::AllOf(testing::Gt(above), testing::Lt(below))))
        << table;
  }
}

TEST_F(ContentReferences, TheIdsThatTheCodeKnowsExist) {
  const std::map<std::string, std::set<int>> known = {
      {"Item", {10000, 10001, 10200, 10601, 10701, 10801, 10901, 11001, 11002}},
      {"Card", {50001, 50201, 59010, 59011, 59012, 59013}},
      {"Chest", {90001, 90002, 90003, 90004, 90006, 99001, 99002, 99003}},
      {"Shop",
       {100001, 100002, 100003, 100004, 102002, 109001, 109002, 109003, 109004, 110501, 110502,
        110801, 120001, 120002, 120003, 190002, 190003, 190005, 199001, 199002, 199003}},
      {"Package", {200003, 200006}},
      {"LocalPush", {70001, 70002, 70004, 70005}},
  };
  // The tables may hold more ids than these; the test fails when one of these is removed or
  // renumbered.
  for (const auto& [table, ids] : known) EXPECT_THAT(Ids(table), IsSupersetOf(ids)) << table;
}

TEST_F(ContentReferences, RewardsAreOfAKindThatTheirScreenCanGrant) {
  // The kinds are bits, so kChests | kWarps is 3 and allows both. kPlain has no bit because
  // currencies and cards are accepted for every reward.
  enum Kinds { kPlain = 0, kChests = 1, kWarps = 2 };
  struct Reward {
    std::string table;
    std::string column;
    int kinds;
    // Left empty, it means that the reward has no icon column to check.
    std::string iconColumn = {};
  };
  std::vector<Reward> rewards = {
      {"Upgrade_Value", "reward_idx", kPlain},
      {"DailyReward", "reward_idx", kPlain},
      {"Stage_Collection", "reward_idx", kPlain},
      {"Stage_Collection", "group_reward_idx", kPlain},
      {"Ad_Double", "reward_idx", kChests, "reward_type"},
      {"Relay_Race", "reward_idx", kChests, "reward_type"},
      {"Timeattack", "reward_idx", kChests, "reward_type"},
      {"Package", "item_list", kChests, "item_img"},
      {"Event_Roulette", "reward_idx", kChests | kWarps, "reward_type"},
      {"Spin_Bingo", "reward_idx", kChests | kWarps, "reward_img"},
  };
  for (const char* table : kPassTables) {
    rewards.push_back({table, "reward_nor_idx", kChests, "reward_nor_type"});
    rewards.push_back({table, "reward_pre_idx", kChests, "reward_pre_type"});
  }
  const std::set<int> items = Ids("Item"), chests = Ids("Chest"), sold = Ids("Shop", "item_idx");

  for (const auto& [table, column, kinds, iconColumn] : rewards) {
    SCOPED_TRACE(table + "." + column);
    const std::vector<int> ids = Column(Rows(table), column);
    // The index pairs an id with the icon value at the same place, so both columns must yield
    // their values in the same order.
    for (std::size_t i = 0; i < ids.size(); ++i) {
      const int id = ids[i];
      // A row without a reward is skipped together with its icon.
      if (id == -1) continue;
      const bool plain = (DataIndex::IsCurrency(id) || DataIndex::IsCard(id)) && items.contains(id);
      // A time warp needs a row in Item and also a Shop row that sells it; currencies and cards
      // need just the Item row.
      const bool warp = DataIndex::IsTimeWarp(id) && items.contains(id) && sold.contains(id);
      EXPECT_TRUE(plain || (kinds & kChests && chests.contains(id)) || (kinds & kWarps && warp))
          << id;
      if (iconColumn.empty()) continue;
      EXPECT_NE(ConstString::GetPointPassIconString(Column(Rows(table), iconColumn).at(i)), "")
          << id;
    }
  }
}

TEST_F(ContentReferences, ChestsHoldNutsFirstAndThenCardsOrFullPools) {
  // The sum of the ratios by group: a pool with the ratios 2500 and 7500 reaches the required
  // 10000.
  std::map<int, int> poolTotals;
  for (const ShippedRow& row : Rows("GachaPercentage")) {
    poolTotals[row.Int("group_idx")] += row.Int("ratio");
  }
  for (const auto& [pool, total] : poolTotals) {
    EXPECT_EQ(total, 10000) << pool;
    // The v2_idx and v3_idx of a chest may name a card or a pool, so the number of a pool must not
    // look like a card or a currency.
    EXPECT_FALSE(DataIndex::IsCard(pool) || DataIndex::IsCurrency(pool)) << pool;
  }

  const std::set<int> cards = Ids("Card"), questChests = Ids("Stage", "quest_reward");
  for (const ShippedRow& chest : Rows("Chest")) {
    SCOPED_TRACE(chest["idx"]);
    EXPECT_EQ(chest.Int("v1_idx"), DataIndex::FreeNutIdx);
    const int pool = chest.Int("gacha_group_idx");
    // A chest may go without a pool by naming group 0, but not if some stage gives it as its quest
    // reward.
    EXPECT_TRUE(poolTotals.contains(pool) ||
                (pool == 0 && !questChests.contains(chest.Int("idx"))));
    // Adds up the second numbers of v2_value and v3_value, which may not exceed the first number
    // of card_value. With 1 and 2 a card_value of 3 passes and one of 2 fails. A negative
    // card_value counts as 0, so the sum must then be 0 as well.
    int sureCopies = 0;
    for (const std::string line : {"v2", "v3"}) {
      const int id = chest.Int(line + "_idx");
      if (id == -1) continue;
      EXPECT_TRUE(cards.contains(id) || poolTotals.contains(id)) << id;
      sureCopies += chest.Ints(line + "_value").at(1);
    }
    EXPECT_LE(sureCopies, std::max(0, chest.Ints("card_value").at(0)));
  }
}

}  // namespace
}  // namespace cw

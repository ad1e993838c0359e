/*
 * Checks that the stages of each game form a complete chain and can be cleared even with the
 * poorest chest contents. Shape and numbering are read from the raw rows, while the quests come
 * from Metadata, which SetUp loads before each test. The clearing test walks a game's stages in
 * order and keeps one set of holdings: chests add to it, and the seat and quest checks spend from
 * copies of it. The remaining tests cover the guides of the first stages, the price and bonus
 * curves, the cards and the card sets.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdint>

#include "content/content_test.h"
#include "core/data_index.h"
#include "tables/metadata.h"
#include "tables/stages/quest_info.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::SizeIs;

// In game 0 the seats are first checked on this stage, after its quest chests; on later stages
// they are checked at the start too.
constexpr int kManagerLesson = 20103;
constexpr int kNut = DataIndex::FreeNutIdx;

// Holdings maps an item id to its amount, with nuts and cards in the same map. An id that is not
// there reads as 0 through operator[].
class ContentStages : public ContentTest {
 protected:
  using Holdings = std::map<int, int>;

  // A failed assertion here keeps the test body from running on tables that were not loaded.
  void SetUp() override { ASSERT_TRUE(Metadata::LoadNow()); }

  /// Adds what a chest holds at its unluckiest.
  void OpenUnlucky(int chestIdx, Holdings& held) {
    const ShippedRow chest = Row("Chest", chestIdx);
    // The cards that the chest deals in all. The loop takes off what its lines account for, and
    // the rest is drawn from the pool.
    int draws = chest.Ints("card_value").at(0);
    for (const std::string line : {"v1", "v2", "v3"}) {
      const int id = chest.Int(line + "_idx");
      if (id == -1) continue;
      // The first number of a value is what is added, and the second is what a line other than
      // nuts takes off the draws. A line that names a pool is booked under the number of the pool,
      // which no seat asks for.
      held[id] += chest.Ints(line + "_value").at(0);
      if (id != kNut) draws -= chest.Ints(line + "_value").at(1);
    }
    const ShippedRows pool = Where("GachaPercentage", "group_idx", chest.Int("gacha_group_idx"));
    // Draws count just when the pool has a single row, because then the card is certain. With 4
    // draws left, a pool of one card gives 4 copies and a pool of two cards gives nothing that can
    // be relied on.
    if (pool.size() == 1 && draws > 0) held[pool[0].Int("item_idx")] += draws;
  }

  /// Whether the holdings can fill the seats of the first `lines` lines at once.
  bool CanSeat(const StageRow& stage, int lines, Holdings held) {
    // The holdings came by value, so what the lines spend stays within this call. It does carry
    // over from line to line, which is what "at once" means: all seats draw on the same nuts.
    for (int line = 0; line < lines; ++line) {
      const auto [card, level] = stage.ManagerLevels.at(line);
      // One copy is needed even for level 1, which costs no upgrade.
      if (held[card] == 0) return false;
      for (const ShippedRow& step : Rows("Upgrade_Card")) {
        // Each step below the wanted level is paid: level 3 takes the cards and nuts of steps 1
        // and 2.
        if (step["type"] != "MANAGER" || step.Int("level") >= level) continue;
        held[card] -= step.Int("card_cnt");
        held[kNut] -= step.Int("item_count");
      }
      // Spending down to exactly 0 is allowed. The check follows the whole line, so the order of
      // the steps does not matter.
      if (held[card] < 0 || held[kNut] < 0) return false;
    }
    return true;
  }

  /// Whether the holdings meet the quest, or for a quest of levels, whether the caps allow it.
  bool IsWithinReach(const StageRow& stage, const StageQuestInfo& quest, Holdings held) {
    const int line = quest.QuestInfo->QuestIdx;
    // A QuestIdx of -1 means all lines of the stage; otherwise the quest is about the one line
    // with that number.
    const int lines = line == -1 ? static_cast<int>(stage.ManagerLevels.size()) : 1;
    const int milestones = static_cast<int>(Where("Upgrade_Value", "reward_idx", kNut).size());
    switch (quest.QuestType()) {
      case QUESTTYPE::EQUIP_MANAGER_MOLD:
        return quest.MaxCount == 1 && held[DataIndex::MoldManagerIdx] > 0;
      case QUESTTYPE::EQUIP_MANAGER:
        return quest.MaxCount <= lines && CanSeat(stage, std::max(line, lines), held);
      case QUESTTYPE::UPGRADE_MACHINE:
        // Levels start at 1, so a line offers one upgrade fewer than the top level. With a top
        // level of 50, three lines allow 147.
        return quest.MaxCount <= lines * (Metadata::UpgradeMaxLevel() - 1);
      case QUESTTYPE::UPGRADE_MOLD:
        // There is one mold whatever the number of lines, and strictly less leaves out the level
        // that it starts with.
        return quest.MaxCount < Metadata::MoldMaxLevel();
      case QUESTTYPE::SLOT_ADDSLOT:
        return quest.MaxCount <= lines * 3;
      case QUESTTYPE::JUMP_MACHINE:
        // Each line can pass each milestone once; a milestone is a row of Upgrade_Value that
        // rewards nuts.
        return quest.MaxCount <= lines * milestones;
      default:
        // The other types have no cap here and pass whatever their count is.
        return true;
    }
  }
};

TEST_F(ContentStages, EveryGameIsOneChainWithACakeAndACollectionEntryPerStage) {
  for (int game : kGameTypes) {
    SCOPED_TRACE(game);
    const std::size_t count = game == 0 ? 30 : 5;
    const ShippedRows stages = Where("Stage", "event_type", game);
    std::vector<int> next = CountFrom(20102, count);
    // The last stage has no successor. For five stages the list is 20102, 20103, 20104, 20105, -1.
    next.back() = -1;
    EXPECT_EQ(Column(stages, "idx"), CountFrom(20101, count));
    EXPECT_EQ(Column(stages, "next_stage_idx"), next);
    // Products and collection entries are numbered from 1 within each game, unlike stages, whose
    // ids start at 20101.
    EXPECT_EQ(Column(Where("Product", "event_type", game), "idx"), CountFrom(1, count));
    EXPECT_EQ(Column(Where("Stage_Collection", "group_idx", game), "idx"), CountFrom(1, count));
    EXPECT_THAT(Column(stages, "quest_value"), Each(Gt(0)));
    // Game 0 has no points to make, so the check of Event_Point_Maker is for the events.
    if (game == 0) continue;
    EXPECT_EQ(Column(Where("Event_Point_Maker", "event_type", game), "stage"), CountFrom(1, count));
  }
}

TEST_F(ContentStages, TheCampaignGrowsFromOneLineToTenOnAtLeastTwelveMachines) {
  std::vector<std::size_t> lines;
  std::set<int> machines;
  for (const ShippedRow& product : Where("Product", "event_type", 0)) {
    const std::vector<int> ofStage = product.Ints("machine_idx");
    lines.push_back(ofStage.size());
    machines.insert(ofStage.begin(), ofStage.end());
  }
  EXPECT_EQ(lines.front(), 1u);
  EXPECT_EQ(lines.back(), 10u);
  // Neighbouring stages may have the same number of lines; a later one may not have fewer.
  EXPECT_TRUE(std::ranges::is_sorted(lines)) << testing::PrintToString(lines);
  EXPECT_GE(machines.size(), 12u);
}

TEST_F(ContentStages, EachLineHasItsOwnMachineManagerAndCake) {
  for (const ShippedRow& stage : Rows("Stage")) {
    SCOPED_TRACE(Label(stage));
    const ShippedRow product = ProductOf(stage);
    const std::vector<int> machines = product.Ints("machine_idx");
    const std::size_t lines = machines.size();
    std::vector<int> managers;
    // The first card of a machine is its manager, an order that the test of the four cards below
    // holds the table to.
    for (int machine : machines) managers.push_back(Row("Machine", machine).Ints("card_idx").at(0));

    EXPECT_THAT(std::set(machines.begin(), machines.end()), SizeIs(lines));
    EXPECT_LE(lines, Rows("UpgradeLayer_Add").size());
    // One more than the lines, as is the number of entries in cake: three lines go with a
    // process_value of 4 and four cakes.
    EXPECT_EQ(product.Int("process_value"), static_cast<int>(lines) + 1);
    EXPECT_THAT(product.Ints("cake"), SizeIs(lines + 1));
    EXPECT_THAT(product.List("ani_name"), SizeIs(lines));
    // An entry such as (50201:2) pairs a card with a level, and Ints reads the card here. The
    // managers must stand in the order of the machines.
    EXPECT_EQ(stage.Ints("manager_lv"), managers);
    EXPECT_EQ(stage.Ints("manager_price_add"), CountFrom(1, lines));
    EXPECT_EQ(stage.Int("mold_manager_idx"), DataIndex::MoldManagerIdx);
    EXPECT_THAT(stage["bg_color"], testing::MatchesRegex("[0-9A-F]{6}"));
  }
}

TEST_F(ContentStages, EveryStageCanBeClearedWhateverTheChestsDraw) {
  for (int game : kGameTypes) {
    // The events start with the mold manager in hand, while game 0 has to win it from a chest.
    Holdings held = {{DataIndex::MoldManagerIdx, game == 0 ? 0 : 1}};
    for (const StageRow& stage : Metadata::Stage().GetInfos(game)) {
      SCOPED_TRACE(testing::Message() << "stage " << stage.key << " of game " << game);
      const int lines = static_cast<int>(stage.ManagerLevels.size());
      const int firstWithManagers = game == 0 ? kManagerLesson : DataIndex::FirstStageIdx;
      // On arrival the holdings must already fill all lines. The first stage with managers is
      // exempt, since its own quest chests may still bring what is lacking.
      EXPECT_TRUE(stage.key <= firstWithManagers || CanSeat(stage, lines, held));
      EXPECT_EQ(stage.PossibleNextStageClearQuestValue, static_cast<int>(stage.Quests.size()));

      int expectedOrder = 1;
      for (const auto& [order, quest] : stage.Quests) {
        ASSERT_NE(quest.QuestInfo, nullptr);
        // The orders must run 1, 2, 3 without a gap, in the order in which the chests are opened
        // below.
        EXPECT_EQ(order, expectedOrder++);
        EXPECT_LE(quest.QuestInfo->QuestIdx, lines);
        EXPECT_TRUE(quest.MaxCount > 0 && IsWithinReach(stage, quest, held)) << "quest " << order;
        // Opened after the check, so a quest can count on the chests of earlier quests but not on
        // its own.
        OpenUnlucky(stage.QuestRewardChestIdx, held);
      }
      EXPECT_TRUE(stage.key < firstWithManagers || CanSeat(stage, lines, held));
      // Added last, because the clear reward can help only from the next stage on.
      OpenUnlucky(stage.ClearRewardIdx, held);
    }
  }
}

TEST_F(ContentStages, TheFirstStagesAreWhatTheirGuidesExpect) {
  const ShippedRow first = Row("Stage", 20101);
  // The result is used without a check against the end, so Define must keep its base_money row.
  const int startingGold = std::ranges::find(Rows("Define"), "base_money", [](const auto& row) {
                             return row["idx"];
                           })->Int("value");
  // The starting gold and the price of a single product must together pay for the first added
  // line.
  EXPECT_GE(startingGold + first.Int("product_price"), Row("UpgradeLayer_Add", 1).Int("price"));
  EXPECT_EQ(first.Int("quest_value"), 1);

  const ShippedRow lesson = Row("Stage", kManagerLesson);
  std::vector<std::string> steps;
  for (int idx : lesson.Ints("quest_idx", 1)) {
    steps.push_back(Row("Quest", idx)["quest_type"] + " " + Row("Quest", idx)["quest_idx"]);
  }
  // The guide depends on the first three quests. With fewer, resize fills up with empty texts and
  // the comparison below fails.
  steps.resize(3);
  EXPECT_THAT(steps, ElementsAre("EQUIP_MANAGER_MOLD -1", "EQUIP_MANAGER 1", "EQUIP_MANAGER 2"));
  EXPECT_THAT(ProductOf(lesson).Ints("machine_idx"), ElementsAre(40201, Gt(0), Gt(0)));
  EXPECT_THAT(lesson["manager_lv"], testing::StartsWith("(50201:2)"));
  EXPECT_EQ(Row("Chest", lesson.Int("quest_reward")).Int("Ad_double"), 1);
}

TEST_F(ContentStages, EveryQuestTypeIsInUseAndTimeAttacksFitTheirStage) {
  std::set<QUESTTYPE> used;
  for (const StageRow& stage : Metadata::Stage().GetInfos(0)) {
    for (const auto& [order, quest] : stage.Quests) used.insert(quest.QuestType());
  }
  // The value of NONE serves as the number of real types, so it must stay behind them in an enum
  // that counts from 0. A new type needs a quest in game 0.
  EXPECT_THAT(used, SizeIs(static_cast<int>(QUESTTYPE::NONE)));

  for (const ShippedRow& attack : Rows("Timeattack")) {
    EXPECT_LE(attack.Int("clear_cnt"), Row("Stage", attack.Int("start_stage")).Int("quest_value"));
  }
}

TEST_F(ContentStages, CurvesHaveNoGapsAndEndOnAMilestone) {
  for (const char* table : {"Mold_Speed", "Upgrade_Value", "Event_Point"}) {
    EXPECT_EQ(Column(Rows(table), "level"), CountFrom(1, Rows(table).size())) << table;
    // Whole numbers above 0 without a leading zero: "0", "007" and "1.5" all fail.
    EXPECT_THAT(Names(table, {"price"}), Each(testing::MatchesRegex("[1-9][0-9]*"))) << table;
    for (const ShippedRow& row : Rows(table)) {
      // The tables name this column differently, so the row itself decides which is read.
      EXPECT_GE(std::stof(row[row.cells.contains("speed") ? "speed" : "time"]), 1) << table;
    }
  }
  EXPECT_EQ(Column(Rows("UpgradeLayer_Add"), "idx"), CountFrom(1, 10));
  EXPECT_EQ(Column(Rows("Upgrade_Slot"), "index"), CountFrom(0, 4));
  EXPECT_TRUE(Rises(Column(Rows("Upgrade_Value"), "value")));
  // The top level lies one above the last nut milestone: if that is on level 99, the top level
  // must be 100.
  EXPECT_EQ(Where("Upgrade_Value", "reward_idx", kNut).back().Int("level") + 1,
            Metadata::UpgradeMaxLevel());
}

TEST_F(ContentStages, AMachineHasFourCardsOfItsOwnWhoseTopBonusesFit32Bits) {
  const std::vector<std::string> kinds = {"MANAGER", "MACHINE", "SLOT", "SPECIAL"};
  // Ids gives distinct ids, so a card shared by two machines makes the set too small. Twelve
  // machines need 48 cards.
  EXPECT_THAT(Ids("Machine", "card_idx"), SizeIs(Rows("Machine").size() * kinds.size()));
  for (const ShippedRow& machine : Rows("Machine")) {
    std::vector<std::string> found;
    for (int card : machine.Ints("card_idx")) {
      found.push_back(Row("Card", card)["type"]);
      EXPECT_GT(Row("Item", card).Int("price_value"), 0) << card;
    }
    EXPECT_EQ(found, kinds) << machine["idx"];
    EXPECT_THAT(Ids("Product", "machine_idx"), Contains(machine.Int("idx")));
  }

  // Each event shows its own crew: one row serves all six.
  for (int crew : {59010, 59011, 59012, 59013}) {
    EXPECT_THAT(Row("Card", crew)["ani"], testing::HasSubstr("{0}")) << crew;
    EXPECT_THAT(Row("Item", crew)["img"], testing::HasSubstr("{0}")) << crew;
  }

  // Held in 64 bits so that a product too large for an int can still be compared. Four bonuses of
  // 100 make 100,000,000 and fit; four of 300 make 8,100,000,000 and do not.
  std::int64_t topBonus = 1;
  for (const std::string& kind : kinds) {
    ShippedRows levels = Rows("Upgrade_Card");
    std::erase_if(levels, [&](const ShippedRow& row) { return row["type"] != kind; });
    EXPECT_EQ(Column(levels, "level"), CountFrom(1, levels.size())) << kind;
    EXPECT_THAT(Column(levels, "card_cnt"), Each(Gt(0))) << kind;
    // The levels were just checked to run upwards from 1, so the last row is the top level.
    topBonus *= levels.at(levels.size() - 1).Int("bonus_value");
  }
  EXPECT_LE(topBonus, INT_MAX);
}

TEST_F(ContentStages, CardSetsRiseFromLevelTwoAndNeverCutIncome) {
  for (const ShippedRow& set : Rows("Related")) {
    SCOPED_TRACE(set["title"]);
    const ShippedRows steps = Where("Related_Stat", "stat_group", set.Int("stat_group"));
    EXPECT_LE(set.Ints("card_idx").size(), 3u);
    EXPECT_TRUE(Rises(Column(steps, "stat_lv")) && steps.at(0).Int("stat_lv") >= 2);
    // The value of the first step is a factor, so anything below 1 would lower the income.
    EXPECT_GE(std::stof(steps.at(0)["stat_value"]), 1);
  }
  // The steps of type 2 are percentages taken off, summed here over all sets as if all were
  // reached. 40 and 50 leave a tenth of the price; a sum of 100 would leave nothing.
  float discount = 0;
  for (const ShippedRow& step : Where("Related_Stat", "stat_type", 2)) {
    discount += std::stof(step["stat_value"]);
  }
  EXPECT_LT(discount, 100);
}

}  // namespace
}  // namespace cw

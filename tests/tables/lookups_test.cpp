/*
 * Checks how the tables turn rows of text into lookups, and what they do with rows that are
 * malformed, repeated or out of order. A test builds rows with `Rows`, hands them to `Parse`, and
 * queries the table it gets back, which stays usable through the same reference after a later
 * `Parse`. `Errors` gives the messages logged since it was last called, so where it is called
 * decides which messages a list must hold. Player facts and remote values are shared state: a
 * remote value has to be set before the table that reads it is parsed.
 */
#include <map>
#include <memory>

#include "core/game_type.h"
#include "core/time_util.h"
#include "engine/data/text.h"
#include "platform/analytics/firebase_helper.h"
#include "tables/cards/card_info.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/events/event_invest_info.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/events/event_roulette_info.h"
#include "tables/factory/carry_value_info.h"
#include "tables/factory/machine_info.h"
#include "tables/player_facts.h"
#include "tables/rewards/accure_ads_info.h"
#include "tables/rewards/bingo_spin_info.h"
#include "tables/rewards/chest_info.h"
#include "tables/rewards/gacha_percentage_info.h"
#include "tables/shop/ad_double_info.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"
#include "tables/stages/quest_info.h"
#include "tables/stages/relay_race_info.h"
#include "tables/stages/stage_collection_info.h"
#include "tables/stages/stage_info.h"
#include "tables/table_test.h"

namespace cw {
namespace {

using Tables = TableTest;
using testing::ElementsAre;
using testing::Field;
using testing::Pointee;

/// Rows from a line of column names and lines of cells, all separated by '|'.
TableRows Rows(std::string_view header, std::initializer_list<std::string_view> lines) {
  // A line needs at least as many cells as the header has columns, or `at` throws; an empty cell
  // still counts, so "7||1" has three. Lists inside a cell use ';' because '|' is taken.
  const auto columns = Split(header, '|');
  TableRows rows;
  for (const std::string_view line : lines) {
    const auto cells = Split(line, '|');
    TableRow& row = rows.emplace_back();
    for (std::size_t i = 0; i < columns.size(); ++i) row.emplace(columns[i], cells.at(i));
  }
  return rows;
}

// `Pointee` does not match a null pointer, so a failed lookup fails the expectation instead of
// crashing it.
auto HasKey(int key) { return Pointee(Field(&BaseInfo::BaseDataInfo::key, key)); }

TEST_F(Tables, StagesBindTheirQuestsAndManagers) {
  Parse<QuestInfo>(Rows("idx|quest_type|quest_idx|process_type|quest_text1|quest_text2|quest_text3",
                        {"1|USE_GOLD|-1|REALTIME|a|b|c", "2|use_gold|-1|ACCURE|a|b|c"}));
  // Type names are matched by case: "use_gold" is not `USE_GOLD`.
  EXPECT_EQ(Errors(), Lines{"quest_type dont exist, key: 2"});
  const TableRow row = Rows(
      "idx|event_type|next_stage_idx|get_add|mold_manager_idx|manager_price|product_price|manager_"
      "lv|manager_price_add|rail_ani|machine_color|bg_wall|bg_tile|bg_color|quest_idx|quest_value|"
      "quest_reward|clear_reward_idx",
      {"20102|0|-1|1|50001|5|9|(7:1);(7:2)|(1:2);(1:3)|r|m|w|t|red;blue|(1:1:50);(2:2:5);(1:1:9)|2|"
       "1|1"})[0];
  const auto& table = Parse<StageInfo>({row});
  EXPECT_TRUE(table.IsParsingSucceed());
  // Three faults, and the stage is still accepted. Manager price 1 is given twice, quest 2 refers
  // to the row refused above, and quest 1 is given twice.
  EXPECT_EQ(Errors(), (Lines{"str_manager_price_add's key is aleady exist, key: 1",
                             "info dont exist, idx: 2", "already exist data, key: 1"}));
  const StageRow& stage = *table.GetInfo(20102);
  EXPECT_EQ(stage.ManagerLevels.at(1).level, 2);
  // The first of two equal keys stays: 2 and not 3 here, and likewise 50 and not 9 for quest 1
  // below.
  EXPECT_EQ(stage.ManagerPriceAdd.at(1), 2);
  EXPECT_EQ(stage.BGColor, "red");
  EXPECT_EQ(stage.GetQuestInfo(1)->MaxCount, 50);
  EXPECT_EQ(stage.GetQuestInfo(1)->QuestType(), QUESTTYPE::USE_GOLD);
  // A quest whose row is missing stays on the stage, with the type `NONE`.
  EXPECT_EQ(stage.GetQuestInfo(2)->QuestType(), QUESTTYPE::NONE);

  Parse<StageInfo>({With(row, {{"idx", "20101"},
                               {"manager_lv", "(1);(x:1)"},
                               {"manager_price_add", ""},
                               {"quest_idx", "(1:1);(1:1:x)"}})});
  // The pieces of a list are judged one by one, so a single cell can log several messages.
  EXPECT_EQ(Errors(), (Lines{"str_manager_lv's key value length != 2, str: (1)",
                             "str_manager_lv's key value type isnt int, str: (x:1)",
                             "str_manager_price_add dont exist, key: 20101",
                             "str_keyValue isnt length == 3, key: 20101, str: (1:1)",
                             "str_quest_idx's key value type isnt int, str: (1:1:x)"}));
  // The malformed 20101 is not offered, though its number is lower; 20102 from the earlier parse
  // still answers.
  EXPECT_EQ(table.GetFirstStageIdx(0), 20102);
  EXPECT_EQ(table.GetFirstStageIdx(6), -1);
}

TEST_F(Tables, CardsFindTheirMachineAndTheirEvent) {
  Parse<MachineInfo>(Rows("idx|card_idx", {"40002|50003;50001", "40001|50003"}));
  const auto& cards = Parse<CardInfo>(Rows(
      "idx|event_type|type|ani|price_type|price_value",
      {"50003|0|MANAGER|Chef|-1|0", "50001|NONE|0|Boss|-1|0", "59001|6|MACHINE|Crew{0}|-1|0"}));
  EXPECT_TRUE(cards.IsParsingSucceed());
  // Two machines list card 50003, and the first row wins, not the lowest idx.
  EXPECT_EQ(cards.GetInfo(50003)->EquipMachineIdx, 40002);
  // Type 0 is `MOLD`, and such a card has its own idx as its machine, even though 40002 lists it.
  EXPECT_EQ(cards.GetInfo(50001)->EquipMachineIdx, 50001);
  EXPECT_EQ(cards.GetInfo(59001)->EquipMachineIdx, -1);
  SetCurrentGameType(8);
  // The placeholder takes the current game type, 8, and not the card's own event, 6.
  EXPECT_EQ(cards.GetInfo(59001)->GetAniPath(false), "Crew8_Card");
  EXPECT_EQ(cards.GetInfo(50003)->GetAniPath(false), "Chef_01_Idle");
  // Drops whatever has been logged so far, so that the list at the end starts with the failed draw
  // of `SPECIAL`.
  Errors();
  EXPECT_THAT(cards.GetRandomSelect(CARDTYPE::MOLD), HasKey(50001));
  EXPECT_EQ(cards.GetRandomSelect(CARDTYPE::SPECIAL), nullptr);

  const auto& levels = Parse<CardUpgradeInfo>(Rows(
      "type|level|card_cnt|item_idx|item_count|bonus_value", {"SLOT|5|1|1|1|1", "SLOT|2|x|1|1|1"}));
  // The highest level counts, not the last row's.
  EXPECT_EQ(levels.GetMaxLevel(CARDTYPE::SLOT), 5);
  EXPECT_EQ(levels.GetMaxLevel(CARDTYPE::MOLD), 0);
  // A type without rows misses silently, while an unknown level of a known type is logged, as the
  // list below shows.
  EXPECT_EQ(levels.GetInfo(CARDTYPE::MOLD, 3), nullptr);
  EXPECT_EQ(levels.GetInfo(CARDTYPE::SLOT, 99), nullptr);
  EXPECT_EQ(Errors(),
            (Lines{"selector dont exist, type: SPECIAL", "card_cnt dont exist, type: SLOT, str: x",
                   "info dont exist, type: SLOT, level: 99"}));
}

TEST_F(Tables, ChestsKeepOnlyTheLinesTheyHave) {
  FirebaseHelper::SetRemoteValue("chest_table_1", R"([{"img":"Quest_Box"}])");
  const auto& table =
      Parse<ChestInfo>(Rows("idx|gacha_group_idx|card_value|card_img|v1_idx|v1_value|v1_img|v2_idx|"
                            "v2_value|v2_img|v3_idx|v3_value|v3_img|img|name_key|Ad_double",
                            {"1|1|10;12|c|10200|3;4|i|-1|5;5||7|2;2||Shop_Box6|n|1",
                             "2|1|1;2;3|c|-1|-1|i|-1|||-1|||Shop_Box4|n|2"}));
  EXPECT_EQ(Errors(), Lines{});
  EXPECT_THAT(table.GetInfo(1)->RewardMinValues, ElementsAre(3, 8, 0, 2));
  // The second line has an idx of -1, so its "5;5" is left out and the third line moves up behind
  // the first.
  EXPECT_THAT(table.GetInfo(1)->RandomValues,
              ElementsAre(RandomValue{10200, 3, 4, "i"}, RandomValue{7, 2, 2, ""}));
  EXPECT_EQ(table.GetInfo(1)->CoverImg, "Box_Cover06");
  // This chest's card_value has three parts where the first chest's has two, and no maximum comes
  // of it.
  EXPECT_EQ(table.GetInfo(2)->CardFullMaxCount, -1);
  EXPECT_EQ(table.GetInfo(2)->BackImg, "Box_Back01");
  EXPECT_FALSE(table.GetInfo(2)->Ad_double);
}

TEST_F(Tables, TheShopShelvesTheRowsItShows) {
  const auto& shop = Parse<ShopInfo>(
      Rows("idx|order|item_idx|item_value|price_idx|price_value|img|purchase_key|not_sale_price|"
           "stickers_img|stickers_text|time_idx|tuto_target|tap",
           {"1|2|90001|1|999|9||||a;b||0|0|399", "2|1|90002|1|-1|0||Key||-1||-1|1|101",
            "3|2|10401|1|1|1||||-1||-1|1|150", "4|1|10402|1|1|1||||-1||-1|1|150",
            "5|1|10200|1|1|1||||-1||-1|1|150", "6|1|10000|1|999|1||||-1||1|1|-1",
            "7|1|200001|1|1|1||||-1||-1|1|-50"}));
  EXPECT_EQ(Errors(), Lines{});
  // Taps are rounded down to the hundred and listed once, in rising order: 399 gives 300, 101 and
  // 150 give 100. Rounding goes down below zero too, so -50 gives -100, where plain integer
  // division would give 0.
  EXPECT_THAT(shop.TapDatas(), ElementsAre(-100, 100, 300));
  // Chests follow the order column, so row 2 precedes row 1. The timewarps below do not: row 3
  // stays ahead of row 4, whose order is lower.
  EXPECT_THAT(shop.ChestList(), ElementsAre(HasKey(2), HasKey(1)));
  EXPECT_THAT(shop.TimewarpList(), ElementsAre(HasKey(3), HasKey(4)));
  // An assertion, because the next line indexes the list and must not run on an empty one.
  ASSERT_EQ(shop.CurrencyInfos().size(), 1u);
  EXPECT_THAT(shop.CurrencyInfos()[0].rows, ElementsAre(HasKey(5)));
  // Rows 1 and 6 are the two with a price_idx of 999.
  EXPECT_EQ(shop.AdShopItemCount(), 2);
  EXPECT_EQ(shop.GetInfo(1)->Ribbon_image_name, "b");
  EXPECT_EQ(shop.GetIdxFromPurchaseKey("Key"), 2);
  // Purchase keys are matched by case, and a miss is -1.
  EXPECT_EQ(shop.GetIdxFromPurchaseKey("key"), -1);
}

TEST_F(Tables, APackageRunsForItsLastTimeCondition) {
  const auto& table = Parse<PackageInfo>(
      Rows("type|idx|limit_condition|item_list|item_img|buy_limit|shop_idx|package_name|icon|"
           "reopen_type",
           {"0|7|(0:86400);(-1:0);(0:3600)|(10000:5)||1|1|n|i|2", "0|x|||||||| "}));
  EXPECT_EQ(Errors(), (Lines{"item_img dont exist, key: 7", "idx dont exist, key: 1"}));
  const PackageRow& package = *table.GetData(0, 7);
  // Of the two time conditions, the cool time takes the last, 3600, while `GetConditionValue`
  // finds the first, 86400.
  EXPECT_EQ(package.CoolTime, 3600);
  EXPECT_EQ(package.GetConditionValue(PackageInfo::CONDITION_TYPE::TIME), 86400);
  EXPECT_FALSE(package.IsCondition(PackageInfo::CONDITION_TYPE::STAGE));
  EXPECT_EQ(table.GetData(1, 7), nullptr);
}

TEST_F(Tables, OnlyASoundRemoteLadderReplacesTheShippedOne) {
  const TableRows shipped = Rows("order|time_value|reward_type|reward_idx|reward_value",
                                 {"1|1800|0|-1|0", "2|3600|0|10000|5"});
  // Text that is no JSON, an empty list, and a row without its other columns: in all three cases
  // the shipped rows are used, and the parse still succeeds.
  for (const char* remote : {"nonsense", "[]", R"([{"order":"1"}])"}) {
    FirebaseHelper::SetRemoteValue("Ad_Double", remote);
    const auto& ladder = Parse<AdDoubleInfo>(shipped);
    EXPECT_TRUE(ladder.IsParsingSucceed());
    // The steps add up: 1800 + 3600. Only the second has a reward, as the first has an idx of -1.
    EXPECT_EQ(ladder.MaxTime(), 5400);
    EXPECT_EQ(ladder.GetRewardInfo().size(), 1u);
    EXPECT_EQ(ladder.GetInfo(-1), nullptr);
  }
  FirebaseHelper::SetRemoteValue(
      "Ad_Double",
      R"([{"order":"1","time_value":"7200","reward_type":"0","reward_idx":"-1","reward_value":"0"}])");
  // The remote step of 7200 seconds stands alone, which makes two hours; added to the shipped
  // steps it would be more.
  EXPECT_EQ(Parse<AdDoubleInfo>(shipped).GetMaxTimeHour(), 2);
}

TEST_F(Tables, OnlyInvestmentsBeyondTheLastLineWorkOnTheStation) {
  struct Investor : PlayerFacts {
    int InvestLevel(int) const override { return 2; }
    int LineCount() const override { return 3; }
  };
  Parse<EventInvestInfo>(
      Rows("invest_type|invest_idx|price_value|price_add|text_key|invest_type_icon|invest_add",
           {"2|4|1|25|t|i|1;10", "2|9|1|25|t|i|1;25", "2|3|1|25|t|i|1;50", "1|4|1|25|t|i|2;3",
            "0|4|1|25|t|i|5;50"}));
  const auto& station = Parse<EventPointInfo>(
      Rows("level|price|value|time", {"1|1000|2|8", "2|2000|4|8", "3|4000|8|8"}));
  // Two steps from level 1 cost 1000 + 2000, so 2999 buys one and 3000 buys two. No sum buys a
  // third, because level 3 is the last.
  EXPECT_EQ(station.GetMultiUpLevel(1, 2999), 1);
  EXPECT_EQ(station.GetMultiUpLevel(1, 3000), 2);
  EXPECT_EQ(station.GetMultiUpLevel(1, 99999), 2);

  PlayerFacts::Connect(std::make_unique<Investor>());
  // At investment level 2 the second number of invest_add applies. Type 1 multiplies the value, 2
  // * 3 = 6, and type 0 takes 50 percent off the time, 8 to 4.
  EXPECT_EQ(station.GetInfo(1)->CreateValue(), 6);
  EXPECT_EQ(station.GetInfo(1)->Speed(), 4);
  // The discounts of 10 and 25 percent multiply: 1000 * 0.9 * 0.75 = 675, and 2000 becomes 1350.
  // The 50 percent of invest_idx 3 is left out, since the player has three lines and only a higher
  // idx counts.
  EXPECT_EQ(station.GetMultiPrice(1, 2), 675 + 1350);
  EXPECT_EQ(Errors(), Lines{});
}

TEST_F(Tables, ThePassCountsTheStepsReached) {
  const auto& pass = Parse<EventPointPassInfo>(Rows("type|point_value", {"6|100", "6|200"}));
  // A threshold counts as reached at exactly its value, and points beyond the last one add no
  // further steps.
  for (const auto& [points, steps] : std::map<int, int>{{99, 0}, {100, 1}, {199, 1}, {900, 2}}) {
    EXPECT_EQ(pass.GetPassRewardPointCnt(6, points), steps) << points;
  }
  EXPECT_EQ(pass.GetPassRewardPointCnt(5, 900), 0);
  EXPECT_EQ(pass.GetInfo(6, -1), nullptr);
}

TEST_F(Tables, DrawsFavourTheFirstEntry) {
  const auto& roulette = Parse<EventRouletteInfo>(Rows("type|order|ratio", {"1|1|0", "1|2|5"}));
  const auto& gacha = Parse<GachaPercentageInfo>(Rows(
      "group_idx|item_idx|ratio", {"1|11|5000", "1|12|0", "1|13|3000", "2|21|6000", "2|22|6000"}));
  // One map can serve the three draws because their numbers do not overlap: orders 1 and 2, items
  // 11 to 13, items 21 and 22.
  std::map<int, int> wins;
  for (int i = 0; i < 6000; ++i) {
    ++wins[roulette.GetReward(1)->order];
    ++wins[gacha.GetItemIdxByTable(1)];
    ++wins[gacha.GetItemIdxByTable(2)];
  }
  // With ratios 0 and 5 the draw has six outcomes, 0 to 5, and the 0 falls to the first entry:
  // 6000 / 6 = 1000. The tolerances are about four standard deviations.
  EXPECT_NEAR(wins[1], 1000, 120);
  // Gacha ratios are parts of 10000. Group 1 covers only 8000, and the missing 2000 go to its
  // first item: (5000 + 2000) / 10000 of 6000 draws is 4200.
  EXPECT_NEAR(wins[11], 4200, 150);
  EXPECT_EQ(wins[12], 0);
  // Group 2 adds up to 12000, so its second item is cut off at 10000 and keeps 4000 parts: 2400
  // draws.
  EXPECT_NEAR(wins[22], 2400, 150);
  EXPECT_EQ(roulette.GetReward(2), nullptr);

  Parse<GachaPercentageInfo>(Rows("group_idx|item_idx|ratio", {"1|11|5000", "1|x|1"}));
  // One unreadable row spoils the table: the draw gives 0, although the row of item 11 is sound.
  EXPECT_EQ(gacha.GetItemIdxByTable(1), 0);
}

TEST_F(Tables, BingoReelsRunByPosition) {
  const auto& bingo = Parse<BingoSpinInfo>(Rows(
      "slot_num|item_num|reward_id|reward_img|reward_idx|reward_value|ratio",
      {"1|2|2|20|0|0|1", "1|1|1|10|0|0|1", "2|1|3|30|0|7|1", "2|1|4|40|0|0|1", "9|1|5|50|0|0|1"}));
  // The keys in these messages are row positions counted from zero, so 3 and 4 are the rows with
  // reward_id 4 and 5.
  EXPECT_EQ(Errors(), (Lines{"item_num is repeated, key: 3", "slot_num is out of range, key: 4"}));
  // Reels and places are asked for from zero, though the columns count from one, and the images
  // come in item_num order.
  EXPECT_THAT(bingo.GetRewardImages(0), ElementsAre(10, 20));
  EXPECT_EQ(bingo.GetReward(1, 0).value, 7);
  // With one argument the lookup goes by reward_id, and a miss is null; the repeated row with id 4
  // was not kept.
  EXPECT_THAT(bingo.GetReward(3), HasKey(2));
  EXPECT_EQ(bingo.GetReward(4), nullptr);
  // With a reel and a place, a miss gives an empty reward with id 0 instead of a null pointer.
  EXPECT_EQ(bingo.GetReward(7, 0).id, 0);
  EXPECT_EQ(bingo.GetRewardImageNumber(0, 2), 0);
}

TEST_F(Tables, PositionsOutsideAListMissOnBothSides) {
  const auto& roulette = Parse<EventRouletteInfo>(
      Rows("type|order|reward_type|reward_idx|reward_value|ratio", {"1|1|0|0|0|1"}));
  const auto& invest = Parse<EventInvestInfo>(
      Rows("invest_type|invest_idx|price_value|price_add|text_key|invest_type_icon|invest_add",
           {"2|4|1|25|t|i|1"}));
  const auto& race = Parse<RelayRaceInfo>(
      Rows("clear_cnt|order|reward_type|reward_idx|reward_value", {"1|1|0|0|0"}));
  const auto& collection = Parse<StageCollectionInfo>(
      Rows("idx|type|group_idx|cake_img|desc_type|reward_idx|reward_value|group_reward_idx|"
           "group_reward_value",
           {"1|0|0|1|0|0|0|0|0"}));
  EXPECT_EQ(Errors(), Lines{});
  // With one row per list, -1 and 1 are the nearest positions outside it on either side.
  for (const int position : {-1, 1}) {
    EXPECT_EQ(roulette.GetInfo(1, position), nullptr) << position;
    EXPECT_EQ(invest.GetInfo(position), nullptr) << position;
    EXPECT_EQ(race.GetInfo(position), nullptr) << position;
    EXPECT_EQ(collection.GetInfo(0, position), nullptr) << position;
  }
  EXPECT_EQ(roulette.GetInfo(2, 0), nullptr);
  // Position 0 must answer, or the nulls above would also come from tables that had kept nothing.
  EXPECT_NE(roulette.GetInfo(1, 0), nullptr);
  EXPECT_NE(invest.GetInfo(0), nullptr);
  EXPECT_NE(race.GetInfo(0), nullptr);
  EXPECT_NE(collection.GetInfo(0, 0), nullptr);
}

TEST_F(Tables, RowsMayComeInAnyOrder) {
  const auto& ads = Parse<AccureAdsInfo>(
      Rows("order|item_idx|item_value|text", {"3|1|1|t", "1|1|1|t", "1|2|2|t"}));
  // Steps are sorted by order, and the second row with order 1 is refused, which is the one error
  // expected at the end.
  EXPECT_THAT(ads.Infos(),
              ElementsAre(Field(&AccureAdsRow::Order, 1), Field(&AccureAdsRow::Order, 3)));
  const auto& carry = Parse<CarryValueInfo>(
      Rows("level|price|value|speed|reward_idx|reward_count", {"5|1|1|1|1|1", "3|1|1|1|1|1"}));
  EXPECT_EQ(carry.MaxLevel(), 5);
  EXPECT_EQ(Errors(), Lines{"already exist data, key: 1"});
}

TEST_F(Tables, AnAdStepWritesItsTimeAsADurationAndACarrierLevelIsLookedUp) {
  const auto& ads =
      Parse<AccureAdsInfo>(Rows("order|item_idx|item_value|text",
                                {"1|10302|5400|timestring_day", "2|10200|30|timestring_day"}));
  // The item decides how the number is written: 5400 of item 10302 becomes a time string, while 30
  // of item 10200 stays a plain number.
  EXPECT_EQ(ads.Infos()[0].Text(), TimeUtil::GetTimeStringFromIntSec(5400) + "d");
  EXPECT_EQ(ads.Infos()[1].Text(), "30d");
  EXPECT_TRUE(ads.IsContains(2));
  EXPECT_FALSE(ads.IsContains(3));

  const auto& carry = Parse<CarryValueInfo>(Rows("level|price|value|speed|reward_idx|reward_count",
                                                 {"1|1000000000000000000001|2|1.5|3|4"}));
  // This price is too large for 64 bits, and a double would lose its final 1, so it has to be read
  // as a `BigInt` throughout.
  EXPECT_EQ(carry.GetInfo(1)->price, BigInt::Parse("1000000000000000000001").value());
  EXPECT_FLOAT_EQ(carry.GetInfo(1)->Speed, 1.5f);
  EXPECT_EQ(carry.GetInfo(2), nullptr);
  // A missing carrier level is logged, whereas `IsContains` answers false without a message.
  EXPECT_EQ(Errors(), Lines{"info dont exist, idx: 2"});
}

}  // namespace

}  // namespace cw

/*
 * Builds the small game world that the state tests run in, and provides the ways to leave and
 * re-enter it. The tables above the functions replace the game's own metadata, and the sums
 * expected in the tests follow from their numbers, so changing a cell can break tests in several
 * files. Start loads tables, tuning, screen and record; Kill, Quit and StartFrom all end in it,
 * and they differ in what is stored beforehand. What a test wants to keep over a restart has to be
 * in the preferences by then.
 */
#include "state/state_test.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/text.h"
#include "state/storage/record_keys.h"

namespace cw {
namespace {

/// Each table is a line of column names and then its rows, with blanks between the cells.
/// A name with "=value" gives every row that value, and takes no cell.
constexpr std::pair<std::string_view, std::string_view> kTables[] = {
    {"Mold_Speed", R"(level price speed
       1 100 2.5
       2 200 2
       3 400 1.5
       4 800 1
       5 0 0)"},
    {"Upgrade_Value", R"(level price value speed reward_idx reward_count
       1 99 10 7 -1 0
       2 199 20 7 10200 5
       3 299 30 7 -1 0
       4 399 40 7 10200 7
       5 499 50 7 -1 0
       6 0 60 7 -1 0)"},
    {"UpgradeLayer_Add", R"(idx price price_add value_add speed_add
       1 20 100 100 0
       2 500 350 250 -6)"},
    {"Upgrade_Slot", R"(index price
       0 0
       1 10
       2 20
       3 30)"},
    {"Machine",
     R"(idx card_idx name=x layer=x order=1 broken_img=x default_ani_name=x addon_ani_name=x spine_file_name=x machine_img=x machine_name_key=x machine_des=x
       40201 50201;50301
       40202 50202)"},
    {"Card", R"(idx type price_type price_value event_type=0 ani=x
       50001 MOLD -1 0
       50201 MANAGER 10200 100
       50202 MANAGER 10200 100
       50301 MACHINE 10200 100)"},
    {"Upgrade_Card", R"(type level card_cnt item_count bonus_value item_idx=10200
       MANAGER 1 2 10 1
       MANAGER 2 4 10 3
       MANAGER 3 0 0 2000000000
       MACHINE 1 2 10 2)"},
    {"Item", R"(idx name_key=x img=x price_value=0
       10000
       10001
       10200
       10901
       50001
       50201
       50202
       50301)"},
    {"Related", R"(idx stat_group card_idx order=1 title=x bg_img=x
       1 9 50201
       2 1 50201;50202)"},
    {"Related_Stat", R"(stat_lv stat_type stat_value stat_group=1 stat_order=1
       2 1 1.05
       2 2 12.7
       3 1 1)"},
    {"Product", R"(event_type idx machine_idx=40201;40202 process_value=3 ani_name=x cake=1
       0 1
       0 2
       0 3
       7 1
       8 1
       8 2)"},
    {"Quest", R"(idx quest_type quest_idx process_type quest_text1=x quest_text2=x quest_text3=x
       60001 ADD_GOLD -1 ACCURE
       60002 USE_GOLD -1 REALTIME
       60003 UPGRADE_MACHINE -1 ACCURE
       60004 UPGRADE_MACHINE 2 ACCURE
       60005 JUMP_MACHINE -1 ACCURE
       60006 EQUIP_MANAGER 2 ACCURE
       60007 SLOT_ADDSLOT -1 ACCURE
       60008 USE_ITEM_10200 -1 ACCURE)"},
    {"Stage",
     R"(event_type idx next_stage_idx get_add product_price=5 mold_manager_idx=50001 manager_price=15 manager_lv=(50201:1);(50202:1) manager_price_add=(1:2) rail_ani=x machine_color=x bg_wall=x bg_tile=x bg_color=x quest_value=1 quest_reward=91001 clear_reward_idx=91001 quest_idx=(1:60001:10);(2:60002:10);(3:60003:5);(4:60004:5);(5:60005:1);(6:60006:1);(7:60007:1);(8:60008:1)
       0 20101 20102 1
       0 20102 20103 4
       0 20103 -1 9
       7 20101 -1 1
       8 20101 20102 1
       8 20102 -1 1)"},
    {"Stage_Collection",
     R"(group_idx idx type=0 cake_img=1 desc_type=0 reward_idx=10001 reward_value=1 group_reward_idx=-1 group_reward_value=0
       0 1
       0 2
       0 3
       8 1
       8 2)"},
    {"Timeattack", R"(start_stage time clear_cnt reward_idx=10200 reward_type=101
       20101 300 1)"},
    {"GachaPercentage", R"(group_idx item_idx ratio
       1 50201 10000
       2 50301 10000)"},
    {"Chest",
     R"(idx gacha_group_idx card_value v1_value v2_idx v2_value v1_idx=10200 card_img=x v1_img=x v2_img= v3_idx=-1 v3_value= v3_img= img=Shop_Box1 name_key=x Ad_double=1
       91001 1 1;1 5;5 -1 0;0
       90001 0 5;5 3;3 50202 2;2
       90002 1 1;1 1;1 2 3;3)"},
    {"Shop",
     R"(idx item_idx item_value price_idx price_value time_idx tuto_target order=1 img=x purchase_key= not_sale_price=0 stickers_img=-1 stickers_text=-1 tap=201
       100101 90001 1 999 600 0 0
       100102 90002 1 10000 30 -1 1
       100103 90099 1 10000 30 -1 1
       100104 10200 50 10000 20 -1 1
       100105 10401 3600 999 900 1 1)"},
    {"Package",
     R"(idx limit_condition type=0 item_list=(10001:1) item_img=201 buy_limit=0 shop_idx=100104 package_name=x icon=x reopen_type=1
       200001 (0:3600))"},
    {"DailyReward", R"(day reward_idx reward_value
       1 10200 50)"},
    {"Event_Point", R"(level price value time
       1 10 1 10
       2 10 1 0)"},
    {"Event_Point_Maker",
     R"(event_type stage point_get_add clear_reward_value main_manager=50201 sub_manager=50202 open_level=1 open_price=1 name=x
       7 1 5 10
       8 1 5 10)"},
    {"Event_Invest",
     R"(invest_type invest_idx invest_add price_value=1 price_add=1 text_key=x invest_type_icon=x
       0 0 20;40
       2 0 5
       0 0 50)"},
    {"Event_PointPass_CN",
     R"(type point_value reward_nor_type=101 reward_nor_idx=10200 reward_nor_value=1 reward_pre_type=101 reward_pre_idx=10200 reward_pre_value=1
       7 10
       7 20
       8 10
       8 20)"},
};

// Values stay text, as they are written in the table. Cells are split at single blanks, so a value
// cannot contain one, and two blanks in a row would shift the cells after them.
Json ToJson(std::string_view table) {
  const std::vector<std::string_view> lines = Split(table, '\n');
  Json rows = Json::Array();
  for (std::size_t line = 1; line < lines.size(); ++line) {
    // Rows are indented in the source, and without the trim the indentation would turn into empty
    // cells.
    const std::vector<std::string_view> cells = Split(Trim(lines[line]), ' ');
    Json& row = rows.Add(Json::Object());
    std::size_t cell = 0;
    for (const std::string_view column : Split(lines.front(), ' ')) {
      // A column such as "order=1" gives two parts and fills each row with 1. In "v2_img=" the
      // second part is empty, so the rows get an empty text.
      const std::vector<std::string_view> parts = Split(column, '=');
      // The cell index moves on just for columns without a fixed value. A row with too few cells
      // makes at() throw, while surplus cells at its end go unnoticed.
      row.Set(parts.front(), parts.size() > 1 ? parts.back() : cells.at(cell++));
    }
  }
  return rows;
}

// Sets the values that the tests calculate with; the other fields keep their defaults. The 300 and
// 28800 seconds, for example, are the shortest and longest absence that the offline offer pays
// for.
TuningValues TestTuning() {
  TuningValues tuning;
  tuning.Base_money = 15;
  tuning.Offline_min = 300;
  tuning.Offline_max = 28800;
  tuning.shop_card_refresh = 3600;
  tuning.CN_shop_gem_cooltime = 3600;
  tuning.Ad_quest_clear_start_stage = 20102;
  return tuning;
}

}  // namespace

// The order matters: the tables must be in place before LoadNow reads them, and the record is
// loaded last because it builds on tables and tuning.
void StateTest::Start() {
  for (const auto& [name, table] : kTables) {
    host->assets.Overlay(fmt::format("Metas/{}.json", name), ToJson(table).Dump());
  }
  // A failed ASSERT leaves this function at once, so no record is loaded on top of incomplete
  // tables. The logged errors are printed to show which table was refused.
  ASSERT_TRUE(Metadata::LoadNow()) << testing::PrintToString(log.errors);
  // Set again on each start, so a value that a test has changed does not survive Kill or Quit.
  Tuning() = TestTuning();
  // Replaces the old screen, which drops the offers, toasts and rewards recorded before the
  // restart.
  screen.emplace();
  Home().InitUserData();
  SaveControl::Current().isStartGame = true;
}

// Ends the game without saving, as when the system stops the app: changes that were not stored are
// lost. The given seconds pass before the next start.
void StateTest::Kill(double seconds) {
  host.Restart(seconds);
  Start();
}

// Leaves the game in the orderly way. The offline time has to be reset before the save, or the
// stored record would not carry the moment of leaving and the next start would measure the absence
// from an older one.
void StateTest::Quit(double seconds) {
  Home().ResetOfflineRewardTime();
  Home().SaveData();
  Kill(seconds);
}

// Starts from a given text as the main record, which lets a test load a save that the game would
// not write itself. The present record is not saved first, since that would overwrite the text.
void StateTest::StartFrom(const std::string& text) {
  host->preferences.SetString(RecordKey(kMainGameType), text);
  Kill();
}

// Reads the preferences and not the record in memory, so a test can tell whether a change was
// stored. A record that is absent or cannot be parsed gives an empty Json, and lookups in it fall
// back to their defaults.
Json StateTest::Stored(int gameType) const {
  return Json::Parse(host->preferences.GetString(RecordKey(gameType))).value_or(Json());
}

}  // namespace cw

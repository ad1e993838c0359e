/*
 * Feeds small hand-made rows and resources to the table parsers and pins what they do with bad
 * keys, malformed cells, repeats and lists, and how a resource is read in plain or enciphered
 * form. `Parse` fills the run's own table and returns it, so a later parse of the same type shows
 * through an earlier reference. Lookups can log errors too, and `Errors` empties the log, so the
 * order of calls decides which lines a check sees.
 */
#include "engine/data/codec.h"
#include "tables/define_info.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/factory/product_info.h"
#include "tables/factory/upgrade_value_info.h"
#include "tables/local_push_info.h"
#include "tables/metadata.h"
#include "tables/source/blowfish.h"
#include "tables/source/csv_reader.h"
#include "tables/table_test.h"

namespace cw {
namespace {

using RowConventions = TableTest;

TEST_F(RowConventions, BadKeysSkipTheRowAndBadCellsReadAsZero) {
  const TableRow row = {
      {"level", "1"}, {"price", " 123456789012345678901234567890 "}, {"speed", "1.5"}};
  // Neither 1.5 nor 2147483648, one more than a 32-bit int holds, can be a level, so those rows
  // are skipped. The row of level 3 stays, with zero for the speed that cannot be read.
  const auto& table = Parse<MoldSpeedInfo>(
      {row, With(row, {{"level", "1.5"}}), With(row, {{"level", "2147483648"}}),
       With(row, {{"level", "3"}, {"price", ""}, {"speed", "nan"}})});
  EXPECT_FALSE(table.IsParsingSucceed());
  EXPECT_EQ(table.GetInfo(1)->price.ToString(), "123456789012345678901234567890");
  EXPECT_EQ(table.GetInfo(3)->speed, 0);
  EXPECT_EQ(table.GetInfo(2), nullptr);
  EXPECT_EQ(Errors(),
            (Lines{"idx is null or empty", "idx is null or empty", "price dont exist, key: 3",
                   "speed dont exist, key: 3", "info dont exist, idx: 2"}));
}

TEST_F(RowConventions, DuplicatesAndOptionalCellsDoNotFailATable) {
  const TableRow row = {{"level", "10"}, {"price", "abc"},        {"value", "7"},
                        {"speed", "1"},  {"reward_idx", "10200"}, {"reward_count", "5"}};
  // The row of level 20 comes first, so the highest level cannot simply be taken from the last
  // row. Of the two rows for level 10 the first one wins, which keeps the value at 7.
  const auto& table = Parse<UpgradeValueInfo>(
      {With(row, {{"level", "20"}, {"reward_count", "0"}}), row, With(row, {{"value", "8"}})});
  EXPECT_TRUE(table.IsParsingSucceed());
  EXPECT_EQ(table.GetInfo(10)->Value, 7);
  EXPECT_EQ(table.MaxLevel(), 20);
  // A reward is listed one level above its row: level 10 with a count of 5 gives 11, and level 20
  // with a count of 0 gives nothing.
  EXPECT_EQ(table.RewardLevels(), std::vector{11});
  EXPECT_EQ(Errors(), Lines{"already exist data, key: 10"});

  TableRow lacking = With(row, {{"level", "30"}});
  lacking.erase("price");
  EXPECT_FALSE(Parse<UpgradeValueInfo>({lacking}).IsParsingSucceed());
  EXPECT_EQ(Errors(), Lines{"row 0 has no column price"});
}

TEST_F(RowConventions, ListsDropBadPieces) {
  const TableRow row = {{"idx", "3"},           {"event_type", "0"},  {"process_value", "2"},
                        {"machine_idx", "1;2"}, {"ani_name", "a;;b"}, {"cake", ""}};
  const auto& table = Parse<ProductInfo>({row, row});
  EXPECT_TRUE(table.IsParsingSucceed());
  const ProductRow& product = *table.GetInfoByStg(0, 20103);
  EXPECT_EQ(product.Toppings, (Lines{"a", "", "b"}));
  EXPECT_EQ(product.getGiftImg(), "");
  // The list `1;2` has the positions 0 and 1; a position on either side of them answers -1.
  EXPECT_EQ(product.getProductMachine(-1), -1);
  EXPECT_EQ(product.getProductMachine(2), -1);
  EXPECT_EQ(Errors(), Lines{"strCakeList dont exist, key: 3"});

  // The returned reference is dropped because `table` already refers to the table that is filled
  // again here.
  Parse<ProductInfo>({With(row, {{"event_type", "6"}, {"machine_idx", ""}, {"cake", "4;9;"}})});
  EXPECT_FALSE(table.IsParsingSucceed());
  // The piece after the last separator is reported and dropped; of the remaining 4 and 9 the image
  // takes the 9.
  EXPECT_EQ(table.GetInfo(6, 3)->getGiftImg(), "Cake9");
  EXPECT_EQ(Errors(), (Lines{"str_machine_idx dont exist, key: 3",
                             "cake dont exist, fullStr: 4;9;, checkStr: "}));
}

TEST_F(RowConventions, ThePushTableEndsAtItsFirstBadCell) {
  const TableRow row = {{"idx", "1"}, {"title", "t"}, {"desc", "d"}, {"time", "5000000000"}};
  // Parsing stops at the cell, not just at the row: the bad time that follows the bad desc is not
  // reported, and the good third row is never added.
  const auto& table = Parse<LocalPushInfo>({row, With(row, {{"desc", ""}, {"time", ""}}), row});
  EXPECT_FALSE(table.IsParsingSucceed());
  ASSERT_EQ(table.PushDatas().size(), 1u);
  EXPECT_EQ(table.PushDatas()[0].Time, 5'000'000'000);
  EXPECT_EQ(Errors(), Lines{"Error!! desc"});
}

TEST_F(RowConventions, ConstantsAreValuesOrArrays) {
  int refreshes = 0;
  Metadata::DefineParsed().Connect([&] { ++refreshes; });
  const auto constant = [](const char* name, const char* value) {
    return TableRow{{"idx", name}, {"value", value}};
  };
  const auto& table = Parse<DefineInfo>(
      {constant(" a ", "1.5"), constant("a", "2"), constant("b", "1,x"), constant("c", "abc")});
  EXPECT_TRUE(table.IsParsingSucceed());
  EXPECT_EQ(refreshes, 1);
  EXPECT_EQ(table.GetValue("a"), 1.5f);
  EXPECT_EQ(*table.GetValueArr("b"), (std::vector{1.f, 0.f}));
  EXPECT_EQ(table.GetValue("c"), 0);
  // No row defines this name, so the 1 is a built-in default; asking for it logs no error.
  EXPECT_EQ(table.GetValue("claim_button_delay_time"), 1);
  EXPECT_EQ(Errors(), (Lines{"duplicate value, key: a, value: 2", "c dont exist in defineDatas"}));
}

TEST_F(RowConventions, AnEncipheredResourceNeedsItsKey) {
  const std::string key = "twentylettersofakeyx";
  // The JSON has 20 characters and its 4 blanks make it 24, three whole blocks of 8.
  host->assets.Overlay("Metas/Secret.json",
                       *Blowfish(key).Encipher(R"([{"a":"1","b":null}]    )") + "\n");
  EXPECT_FALSE(CSVReader::Read("Secret"));
  host->settings.Set("table_key", "anotherkeyaltogether");
  EXPECT_FALSE(CSVReader::Read("Secret"));
  host->settings.Set("table_key", key);
  EXPECT_EQ(CSVReader::Read("Secret"), (TableRows{{{"a", "1"}, {"b", ""}}}));
}

// Both directions work on whole blocks only; the filling of a deciphered block is dropped.
TEST_F(RowConventions, TheTableCipherWorksOnWholeBlocks) {
  const Blowfish cipher("twentylettersofakeyx");
  std::string error;
  EXPECT_FALSE(cipher.Encipher("seven b", &error));
  EXPECT_EQ(error, "Invalid Length");
  EXPECT_FALSE(cipher.Decipher(EncodeBase64("seven b"), &error));
  EXPECT_EQ(error, "Invalid Length");
  const auto text = cipher.Encipher(std::string("[1]") + std::string(5, '\0'));
  ASSERT_TRUE(text);
  EXPECT_EQ(cipher.Decipher(*text), "[1]");
  EXPECT_NE(Blowfish("anotherkeyaltogether").Decipher(*text), "[1]");
  EXPECT_FALSE(Blowfish("").Encipher("8 bytes!", &error));
  EXPECT_EQ(error, "the key is not usable");
}

TEST_F(RowConventions, UnusableResourcesAreNamed) {
  host->settings.Set("table_key", "twentylettersofakeyx");
  for (const char* text : {"", "[{\"a\":", "{}", "[1]", R"([{"a":1}])", " []", "!!!", "QUJD"}) {
    host->assets.Overlay("Metas/Broken.json", text);
    EXPECT_FALSE(CSVReader::Read("Broken")) << text;
    EXPECT_THAT(Errors(), testing::ElementsAre(testing::HasSubstr("Broken"))) << text;
  }
}

}  // namespace

}  // namespace cw

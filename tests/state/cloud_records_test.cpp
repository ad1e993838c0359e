/*
 * Checks that player records survive the trip into a cloud copy and back. The tests let
 * SwitchRecord store the main and an event record in the preferences, then compare the copy with
 * the stored text, or spoil the copy and try to restore it. A restore is all or nothing: one bad
 * part, or a disk that refuses the write, must leave the previous records as they were. Replies to
 * a load are read just as strictly.
 */
#include "state/cloud/cloud_records.h"

#include "state/state_test.h"
#include "state/storage/record_keys.h"
#include "state/storage/save_control.h"
#include "support/full_disk.h"

namespace cw {
namespace {

using CloudRecords::DataSet;
using testing::ElementsAre;

class CloudRecordsTest : public StateTest {
 protected:
  static std::string StoredText(int gameType) {
    return Host::Current().preferences.GetString(RecordKey(gameType));
  }
};

// The main record's key gives 0, so a key of no record needs an empty optional. An event key must
// end in a plain positive number: an empty, zero, signed or zero-padded tail, trailing text, or a
// number too large for an int is refused.
TEST_F(CloudRecordsTest, OnlyTheKeysOfRecordsAreTheirs) {
  const std::pair<std::string, std::optional<int>> keys[] = {
      {"UserData_Wobbet", 0},
      {"UserData_Event_7", 7},
      {"UserData_Event_1001", 1001},
      {"UserData_Event_", std::nullopt},
      {"UserData_Event_0", std::nullopt},
      {"UserData_Event_07", std::nullopt},
      {"UserData_Event_7x", std::nullopt},
      {"UserData_Event_-7", std::nullopt},
      {"UserData_Event_99999999999", std::nullopt},
      {"UserData_Wobbet_damaged_1", std::nullopt},
      {"UserData_Event_7_boxTime", std::nullopt},
      {"volumeBGM", std::nullopt},
  };
  for (const auto& [key, gameType] : keys) {
    EXPECT_EQ(CloudRecords::GameTypeOfKey(key), gameType) << key;
  }
}

TEST_F(CloudRecordsTest, ABackupTakesTheStoredMainRecordFirstAndTheCalendarsEvents) {
  SwitchRecord(kEvent);
  SwitchRecord(kMainGameType);
  // The calendar has no event 4242, so its record stays out of the copy although the text itself
  // is valid.
  Host::Current().preferences.SetString(RecordKey(4242), StoredText(kEvent));
  EXPECT_THAT(CloudRecords::AllDatasToDataSets(),
              ElementsAre(DataSet{"UserData_Wobbet", StoredText(0)},
                          DataSet{RecordKey(kEvent), StoredText(kEvent)}));
}

TEST_F(CloudRecordsTest, ACopyIsWrittenWholeOrNotAtAll) {
  SwitchRecord(kEvent);
  SwitchRecord(kMainGameType);
  const std::string main = StoredText(0);
  const DataSet event{RecordKey(kEvent), StoredText(kEvent)};
  Host::Current().preferences.DeleteKey(RecordKey(kEvent));
  // The good event record stands first in three of these copies, so a restore that wrote records
  // one by one would leave it behind before reaching the bad part.
  const std::vector<DataSet> bad[] = {
      {},
      {event, {"UserData_Wobbet", "{\"CurrentLanguage\":\"en\"}"}},
      {event, {"UserData_Wobbet", main.substr(0, main.size() / 2)}},
      {event, {"xplayerprefs.sav_bkdata", main}},
  };
  for (const auto& copy : bad) {
    EXPECT_FALSE(CloudRecords::AllDataSetsToDatas(copy));
    EXPECT_FALSE(CloudRecords::CheckDataSets(copy).empty());
    EXPECT_TRUE(StoredText(kEvent).empty());
    EXPECT_FALSE(Host::Current().preferences.HasKey("xplayerprefs.sav_bkdata"));
  }
  // The same event record is accepted on its own, which shows that the other part of each copy
  // caused the refusal.
  EXPECT_TRUE(CloudRecords::AllDataSetsToDatas({event}));
  EXPECT_EQ(StoredText(kEvent), event.data);
}

TEST_F(CloudRecordsTest, ACopyThatTheDiskRefusesLeavesThePreviousRecords) {
  SwitchRecord(kEvent);
  SwitchRecord(kMainGameType);
  Preferences& store = Host::Current().preferences;
  const std::string main = StoredText(0);
  const DataSet event{RecordKey(kEvent), StoredText(kEvent)};
  store.DeleteKey(RecordKey(kEvent));
  ASSERT_TRUE(store.Commit());
  std::string restoredMain = main;
  const std::string field = R"("TotalQuestClearCount":)";
  // The digit goes in front of the stored number, so 0 becomes 40: still valid JSON, but different
  // from the present record.
  restoredMain.insert(restoredMain.find(field) + field.size(), "4");
  const std::vector<DataSet> copy = {{"UserData_Wobbet", restoredMain}, event};
  ASSERT_TRUE(CloudRecords::CheckDataSets(copy).empty());

  {
    const FullDisk full(1);
    EXPECT_FALSE(CloudRecords::AllDataSetsToDatas(copy));
  }
  EXPECT_EQ(StoredText(0), main);
  EXPECT_FALSE(store.HasKey(RecordKey(kEvent)));
  EXPECT_TRUE(SaveControl::Current().isStartGame);
  EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("cannot save"),
                                      testing::HasSubstr("Save data to file is failed")));
  log.errors.clear();

  EXPECT_TRUE(CloudRecords::AllDataSetsToDatas(copy));
  // A second Preferences opened on the file shows what reached the disk, not what the first one
  // holds in memory.
  EXPECT_EQ(Preferences(Host::Current().FilesDirectory() + "/prefs.db").GetString(RecordKey(0)),
            restoredMain);
}

TEST_F(CloudRecordsTest, ALoadReplyIsReadOnlyWhenWhole) {
  const auto reply = CloudRecords::ReadLoadReply(
      R"({"result":1,"items":{"datas":[{"filePath":"k","data":"d"}],"saveDate":5,"userid":"u"}})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result, 1);
  EXPECT_THAT(reply->items.datas, ElementsAre(DataSet{"k", "d"}));
  EXPECT_EQ(reply->items.saveDate, 5);
  EXPECT_EQ(reply->items.userid, "u");

  for (const char* text :
       {"", "[]", R"({"result":1})",
        R"({"result":1,"items":{"datas":[{"filePath":1,"data":"d"}],"saveDate":0,"userid":""}})",
        R"({"result":1,"items":{"datas":[],"saveDate":-1,"userid":""}})",
        R"({"result":1,"items":{"datas":[],"saveDate":0}})", R"({"result":1,"items":{"datas":[)"}) {
    EXPECT_FALSE(CloudRecords::ReadLoadReply(text)) << text;
  }
}

}  // namespace
}  // namespace cw

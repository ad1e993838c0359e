/*
 * Checks how records turn into text and back, and what becomes of a text that was damaged. The
 * usual path is to change the record in play, end the process with Kill or Quit, and look at what
 * the next start loads. After Kill, what is found must have been stored during play; Quit adds
 * what the application does on closing. Damage is made by editing the record's own text and
 * handing it to StartFrom, or by writing it to the preferences and calling InitUserData, which
 * loads again without a restart. The warnings in the log are checked along with the data.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "engine/scene/object.h"
#include "platform/ads/ad_manager.h"
#include "state/state_test.h"
#include "state/storage/json_files.h"

namespace cw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The first copy of a damaged main record. Later copies count up from here: _2, _3 and so on.
constexpr char kSideKey[] = "UserData_Wobbet_damaged_1";

class StorageTest : public StateTest {
 protected:
  /// The current record's text, with one piece of it replaced.
  static std::string TextWith(std::string_view from, std::string_view to) {
    const std::string text = Home().ToText();
    // Guards the tests themselves: if the piece were missing, the replacement would change
    // nothing, and a test would pass on an undamaged record.
    EXPECT_THAT(text, HasSubstr(std::string(from)));
    return ReplaceAll(text, from, to);
  }
};

TEST_F(StorageTest, NewRecordHasTheStoredForm) {
  // Noon on 5 March 2025, and the eight quests, are shortened here.
  std::string text = ReplaceAll(Home().ToText(), "638767728000000000", "NOW");
  // Cuts from the comma before quest 2 up to the bracket that closes the list, so that quest 1
  // stays and the text is still well formed.
  const auto secondQuest = text.find(R"(,{"Order":2)");
  text.erase(secondQuest, text.find(R"(],"isClearedQuests")") - secondQuest);
  // Compared as text, so the order of the members and the form of each number count too: gold is a
  // string, and PackageStartUnixTime keeps its ".0".
  EXPECT_EQ(
      text,
      R"({"CurrentLanguage":"en","mainFont":null,"FirstConnectTime":NOW,"LastConnectTime":0,)"
      R"("IsMaxLevelup":true,"related_alarm":{},"OtherGameReward":{},)"
      R"("MultiplierActivationTime_RewardCheck":0,"MultiplierActivation_Reward_1":false,)"
      R"("MultiplierActivation_Reward_2":false,"_strMultiplierActivationTime":"0",)"
      R"("resetBasisDateTime":0,"resetBasisDateTimeForSlot":0,"IsAdsSkipActivated":false,)"
      R"("IsAdsSkipActivated_Event":false,"OfferwallAdsRewardTimer":0,)"
      R"("bingoSpinData":{"bingoTuto":true,"FixedBingoSpinBoard":{}},"cards":{},)"
      R"("PossibleDailyRewardTime":0,"EventData":{"eventDate":NOW,"_isFirstRoulette":false,)"
      R"("_isFirstRouletteAds":false,"strPointPassValue":"0","isPremium":false,)"
      R"("isPremium_B":false,"premiumChestOpenCnt":0},"inventory":{},"OpenCardList":[],)"
      R"("prevGetAdd":1,"OpenedFactoryIdxes":[],"collectionData":{"collectionGroupReward":{},)"
      R"("collection":{"0":{"1":{"gem":false,"view":false}}}},)"
      R"("raceData":{"startTime":0,"raceStartStage":0,"racePoint":0},"TutorialFlag":0,)"
      R"("remainAdActivationCount":0,"remainAdTicketBuyCount":0,"GameType":0,)"
      R"("TotalQuestClearCount":0,"DailyRewardCount":0,"packageData":{"packages":[],)"
      R"("packageBuy":{},"isBMUser":false,"packResetCount":0,"PackageBuyDictionaryCount":0,)"
      R"("CurPackageIdx":0,"CurPackageBought":false,"CurPackageView":false,)"
      R"("PackageStartUnixTime":0.0},"ShopData":{"isResetAvailable":true,"randCardList":[)"
      R"({"CardIdx":-1,"AddedCardPrice":0},{"CardIdx":-1,"AddedCardPrice":0},)"
      R"({"CardIdx":-1,"AddedCardPrice":0}],"cardUpgradeLack":{},)"
      R"("PossibleOpenFreeChestTicks":[0,0],"PossibleTimewarpTicks":[],)"
      R"("PossibleOpenFreeChestTick":0,"RefreshRandCardTick":NOW,"_gameType":0},)"
      R"("CurrentStageData":{"quests":[{"Order":1,"strCurCount":"15","isAcceptQuest":false,)"
      R"("isCleared":false,"_gameType":0}],"isClearedQuests":false,"timeAttack_StartTime":0,)"
      R"("timeAttack_TimeOver":false,"timeAttack_Data":{},"FactoryDatas":{)"
      R"("1":{"SlotOpens":[true,false,false,false],"Layer":1,"Idx":40201,"Level":1,)"
      R"("ManagerIdx":-1,"IsOpened":false,"_gameType":0},)"
      R"("2":{"SlotOpens":[true,false,false,false],"Layer":2,"Idx":40202,"Level":1,)"
      R"("ManagerIdx":-1,"IsOpened":false,"_gameType":0}},"QuestClearCount":0,)"
      R"("IsStageStart":false,"strGold":"15","Idx":20101,"CreateFactoryLevel":1,)"
      R"("CreateManagerIdx":-1,"_gameType":0},"RewardCheckTime":NOW})");
}

// Does without the StateTest fixture and its small tables, so that long play meets the shipped
// ones. Record 6 is an event played beside the main game, and both must come back with the same
// text.
TEST(ShippedTablesTest, LateGameRecordsLoadAsTheyWereSaved) {
  // Made before the host and so destroyed after it: the log also catches what the host reports
  // while it starts.
  LogCapture log;
  TestHost host;
  PlayToLateGame(StartRecords());
  UserData& event = SwitchRecord(6);
  PlayToLateGame(event);
  event.eventData.AddPoint(40);
  event.eventData.InvestLevelUp(1);
  event.eventData.EmployPartTime(2, 300);
  // Both records get the value that a new record has, so that the comparison does not hang on what
  // play left in this member.
  event.prevGetAdd = Me::GetBaseHome().prevGetAdd = 1;
  event.SaveData();
  const std::string mainText = Me::GetBaseHome().ToText();
  const std::string eventText = event.ToText();

  host.Restart();
  EXPECT_EQ(StartRecords().ToText(), mainText);
  EXPECT_EQ(Me::GetHomeType(6).ToText(), eventText);
  // Equal texts do not show that the loaded record works. A bonus above zero shows that the
  // effects computed from it are there again.
  EXPECT_GT(Me::Home().getRelatedValue(E_RELATED_TYPE::REVENUE_ADD), 0);
  EXPECT_THAT(log.warnings, IsEmpty());
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(StorageTest, HugeGoldSurvivesAsStringAndAsBareNumber) {
  // 300 digits, far more than a double can hold exactly. The differing first and last digits
  // reveal a number that was cut or rounded.
  const std::string digits = "7" + std::string(298, '1') + "3";
  // The first form is a JSON string, the second the same digits without quotes, as a plain number.
  for (const std::string& stored : {'"' + digits + '"', digits}) {
    // The second round would otherwise find the huge gold of the first, and TextWith looks for
    // "15".
    Stage().gold = 15;
    StartFrom(TextWith(R"("strGold":"15")", R"("strGold":)" + stored));
    EXPECT_EQ(Home().GetGold().ToString(), digits);
  }
  EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(StorageTest, NothingIsStoredBeforeTheStartNorFromARecordThatWasNeverLoaded) {
  SaveControl& control = SaveControl::Current();
  control.isStartGame = false;
  // A save that is refused still restarts the timer, as the zero below shows.
  control.saveTimer = 12;
  Home().SaveData();
  EXPECT_TRUE(Stored().IsNull());
  EXPECT_EQ(control.saveTimer, 0);

  control.isStartGame = true;
  SwitchRecord(kEvent).AddGold(100);
  Quit();
  // Changes the current type without SwitchRecord, right after a restart. The save that follows
  // must not put a fresh record over the stored one: 115 is the starting 15 plus the 100 added
  // before Quit.
  SetCurrentGameType(kEvent);
  Home().SaveData();
  EXPECT_EQ(Stored(kEvent)["CurrentStageData"]["strGold"].AsString(), "115");
}

TEST_F(StorageTest, TheOpeningAdAsksTheStoredRecordAndShowsToAFirstStart) {
  AdManager::SetStoredAdsSkip(&UserData::StoredAdsSkip);
  // Makes a new manager for each question and destroys it at once, so that an ad shown earlier
  // cannot answer for a later one.
  const auto shows = [] {
    AdManager& ads = Object::Create("Ads").Add<AdManager>();
    ads.ShowGoogleOpenAd();
    const bool shown = ads.DidFirstOpenAd();
    ads.Owner().DestroyNow();
    return shown;
  };
  ASSERT_TRUE(Stored().IsNull());
  EXPECT_TRUE(shows());

  // A record now exists with the skip off, which must count the same as having no record.
  Home().SaveData();
  EXPECT_TRUE(shows());
  // What counts is what is stored, not the record in play.
  Home().setAdsSkipActive(true);
  EXPECT_TRUE(shows());
  Home().SaveData();
  EXPECT_FALSE(shows());
}

TEST_F(StorageTest, ChangesToOtherRecordsAreSavedButALookIsNot) {
  // This is the look: it reads the closed event's record without changing it. The last line of the
  // test checks that nothing was stored for it.
  EXPECT_EQ(Me::GetHomeType(kClosedEvent).GetItemCount(DataIndex::MoldManagerIdx), 1);
  // Called on the main record, but score and points belong to the running event, so they must land
  // in the stored record of event 7.
  Home().AddItemCount(DataIndex::EventScoreIdx, 25);
  Home().AddItemCount(DataIndex::EventPointIdx, 5);
  EXPECT_EQ(Stored(kEvent)["EventData"]["strPoint"].AsString(), "25");
  EXPECT_EQ(Stored(kEvent)["EventData"]["strPointPassValue"].AsString(), "5");

  EXPECT_EQ(SwitchRecord(kEvent).eventData.point, 25);
  // Home is the event's record by now, yet the reward mark is expected in the main record's text.
  // The collection below is changed the other way round, through the main record while the event
  // is current.
  Home().SetOtherGameRewarded(2);
  EXPECT_TRUE(Stored()["OtherGameReward"]["2"].AsBool());
  Me::GetBaseHome().collectionData.SetCollectionView(0, 1, true);
  EXPECT_TRUE(SwitchRecord(kMainGameType).collectionData.IsCollectionView(0, 1));
  EXPECT_TRUE(Stored(kClosedEvent).IsNull());
}

TEST_F(StorageTest, ASaveInTheMiddleOfAPurchaseReachesTheDiskWithTheGoods) {
  Home().AddItemCount(kGems, 20);
  Home().shopData.BuyCurrency(Metadata::Shop().GetInfo(100104), nullptr);
  // Writes what the frame has saved. Kill adds no save, so gems gone without the 50 items would
  // mean that a half-finished purchase had been stored.
  host->EndFrame();
  Kill();
  EXPECT_EQ(Home().GetCash(), 0);
  EXPECT_EQ(Home().GetUpgradeItem(), 50);
}

TEST_F(StorageTest, AFailedCommitEndsTheGame) {
  // Raises the signal by hand, so no real write has to fail. One error in the log and a nonzero
  // exit status are expected.
  host->preferences.commitFailed.Emit();
  EXPECT_NE(host->ExitStatus(), 0);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot store")));
}

TEST_F(StorageTest, UnreadableTextsAreEachKeptAndTheRecordStartsAfresh) {
  const std::string whole = Home().ToText();
  // Four ways to be unreadable: JSON broken off halfway, sound JSON that is not an object, bytes
  // that are not UTF-8, and nesting so deep that a parser recursing without a limit would exhaust
  // the stack.
  const std::string texts[] = {whole.substr(0, whole.size() / 2), "[1,2]", "\xff\xfe",
                               std::string(100'000, '[')};
  for (const std::string& text : texts) {
    StartFrom(text);
    // A second start without a save: the fresh record must load the same again and must not
    // produce another damaged copy.
    Kill();
    EXPECT_EQ(Home().ToText(), whole);
    EXPECT_THAT(log.warnings.back(), HasSubstr("starts afresh"));
  }
  for (int copy = 1; copy <= 4; ++copy) {
    EXPECT_EQ(host->preferences.GetString(fmt::format("UserData_Wobbet_damaged_{}", copy)),
              texts[copy - 1]);
  }
  // Four damaged texts make four copies. A fifth would mean that one of the restarts in between
  // had kept something too.
  EXPECT_FALSE(host->preferences.HasKey("UserData_Wobbet_damaged_5"));
}

TEST_F(StorageTest, ADamagedMemberCostsNothingElse) {
  Home().AddItemCount(kGems, 70);
  // Two members are damaged at once: a stage number that the tables lack, and a string where the
  // cards should be an object. The 70 gems lie outside both and must survive.
  const std::string text = TextWith(R"("Idx":20101)", R"("Idx":20177)");
  StartFrom(ReplaceAll(text, R"("cards":{})", R"("cards":"none")"));
  EXPECT_EQ(Home().GetCash(), 70);
  EXPECT_EQ(Home().CurrentStageIdx(), 20103);
  EXPECT_THAT(log.warnings, Contains(HasSubstr("(CurrentStageData, cards) and was repaired")));
  // The text is kept as it was before the repair, even though the rest of the record was usable.
  EXPECT_THAT(host->preferences.GetString(kSideKey), HasSubstr("20177"));
}

TEST_F(StorageTest, UnknownItemsGoAndNegativeCountsBecomeZero) {
  StartFrom(TextWith(R"("inventory":{})", R"("inventory":{"10200":{"Count":-5}})"));
  EXPECT_EQ(Home().GetUpgradeItem(), 0);
  EXPECT_THAT(log.warnings, IsEmpty());

  // The item set to zero is still listed in the inventory, so its key can be renamed here to one
  // that no table knows.
  host->preferences.SetString("UserData_Wobbet", TextWith(R"("10200":)", R"("777":)"));
  Home().InitUserData();
  EXPECT_THAT(log.warnings, Contains("Abnormal Key: 777"));
  EXPECT_THAT(log.warnings, Contains("Abnormal Key Deleted: 777"));
  // Reads the storage, not the record in play: loading has already written the cleaned inventory
  // back.
  EXPECT_EQ(Stored()["inventory"].Size(), 0u);
}

TEST_F(StorageTest, LinesThatDisagreeWithTheProductKeepTheirLevelsButNotTheirManagers) {
  const std::function<void()> damages[] = {[] { Stage().AddFactory(3, 40201); },
                                           [] { Stage().FactoryDatas.Remove(1); },
                                           [] { Line(1).setIdx(49999); }};
  for (const auto& damage : damages) {
    // Staffs the stage anew in each round, since the repair in the round before has taken the
    // managers away.
    StaffStage(Home());
    Line(2).Level = 4;
    damage();
    Quit();
    EXPECT_THAT(Stage().FactoryDatas.Keys(), ElementsAre(1, 2));
    EXPECT_EQ(Line(1).Idx, 40201);
    EXPECT_EQ(Line(2).Level, 4);
    EXPECT_FALSE(Line(2).IsEquipManager());
    EXPECT_EQ(Home().GetCard(kManagerB)->batchMachineIdx, -1);
  }
}

/// Calls `use` with `json` once for each value in it, that value replaced by `junk`.
void ForEachCorruption(const Json& json, const Json& junk, const std::function<void(Json)>& use) {
  // The value itself goes first, then what lies inside it. Each level puts the changed part back
  // into a copy of its own, so `use` gets a whole document. For {"a":[1,2]} and junk J the calls
  // are J, {"a":J} and {"a":[J,2]}.
  use(junk);
  for (const auto& member : json.Members()) {
    ForEachCorruption(member.second, junk, [&](Json value) {
      Json copy = json;
      copy.Set(member.first, std::move(value));
      use(std::move(copy));
    });
  }
  // Of an array just the first item is entered, which keeps the number of documents down. This
  // return also ends the recursion at plain values, as front() needs an item.
  if (json.Items().empty()) return;
  ForEachCorruption(json.Items().front(), junk, [&](Json value) {
    std::vector<Json> items = json.Items();
    items.front() = std::move(value);
    use(Json::Array(std::move(items)));
  });
}

TEST_F(StorageTest, WhateverValueIsCorruptedTheGameIsPlayableAndTheRepairHolds) {
  // Fills the cards, shop, hires and packages first: an empty object or list has nothing inside to
  // corrupt.
  StaffStage(Home());
  Home().shopData.RefreshRandCards();
  Home().eventData.InvestLevelUp(0);
  Home().eventData.EmployPartTime(1, 60);
  Home().packageData.addPackageBuy(200001);
  const Json sound = *Json::Parse(Home().ToText());
  const Json junks = *Json::Parse(
      R"([null, "x", [[]], {"x":1}, -2147483648, 2147483647, 9223372036854775807, 1e300])");

  for (const Json& junk : junks.Items()) {
    ForEachCorruption(sound, junk, [&](const Json& corrupted) {
      const std::string text = corrupted.Dump();
      // Clears the copies kept from the round before, so that each document starts from the same
      // storage.
      host->preferences.DeleteAll();
      host->preferences.SetString("UserData_Wobbet", text);
      Home().InitUserData();
      // An ASSERT leaves just this lambda, so the remaining documents are still tried after a
      // failure. The text is printed to make the failing one reproducible.
      ASSERT_NE(Stage().stageInfo(), nullptr) << text;
      ASSERT_THAT(Stage().FactoryDatas.Keys(), ElementsAre(1, 2)) << text;
      ASSERT_NE(Line(1).valueInfo(), nullptr) << text;
      ASSERT_THAT(Line(1).SlotOpens, ElementsAre(true, false, false, false)) << text;
      ASSERT_NE(Stage().GetQuest(1), nullptr) << text;
      ASSERT_GE(Stage().GetOfflineGoldTemp(3600, true, false), 0) << text;
      // From here the record is played on, because a bad value may do harm only when something
      // computes with it.
      Home().UpdateOfflineValue();
      Home().RewardDaily();
      Home().shopData.BuyRandCard(0);
      Home().SaveData();

      // The second load is of the text just saved. A warning now would mean that the first repair
      // was incomplete or did not reach the storage.
      log.warnings.clear();
      Home().InitUserData();
      ASSERT_THAT(log.warnings, IsEmpty()) << text;
    });
  }
}

TEST_F(StorageTest, StoredEventsFillTheCollectionAndGoOnceSettled) {
  SwitchRecord(kClosedEvent).ClearStage(true);
  SwitchRecord(kMainGameType);
  EXPECT_EQ(Home().collectionData.GetCollectionCount(kClosedEvent), 2);

  Me::GetHomeType(kClosedEvent).eventData.isCloseExChange = true;
  Quit();
  EXPECT_TRUE(Stored(kClosedEvent).IsNull());

  // The event's own record is gone and its place holds broken text, so the count of 2 no longer
  // rests on it.
  host->preferences.SetString("UserData_Event_8", "{broken");
  Kill();
  EXPECT_EQ(Home().collectionData.GetCollectionCount(kClosedEvent), 2);
}

TEST_F(StorageTest, AnUnknownLanguageIsEnglishAndAChoiceInAnEventHoldsEverywhere) {
  Home().CurrentLanguage = "xx";
  Home().InitLangauge();
  EXPECT_EQ(Home().GetCurrentLanguage(), "en");

  SwitchRecord(kEvent).SetCurrentLanguage("tw", true);
  // Kill saves nothing, so the choice made in the event must have been stored at once.
  Kill();
  EXPECT_EQ(Localization::Current().Language(), "tw");
}

TEST(JsonFilesTest, CreatesLoadsAndDeletes) {
  const TempFolder folder;
  // All three functions take the folder and the bare name "record" apart, so they must build the
  // same path from them.
  EXPECT_TRUE(JsonFiles::CreateJsonFile(folder.Path(), "record", "{}"));
  EXPECT_EQ(JsonFiles::LoadJsonFile(folder.Path(), "record"), "{}");
  JsonFiles::DeleteDataFile(folder.Path(), "record");
  EXPECT_EQ(JsonFiles::LoadJsonFile(folder.Path(), "record"), "");
}

}  // namespace
}  // namespace cw

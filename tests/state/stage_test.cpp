/*
 * Checks a stage from its first quest to the move to the next one. Gold, upgrades and seats feed
 * the quest counters, a claim pays a quest's reward, and ClearStage replaces the stage data while
 * cards and nuts stay with the player. The time attack and the collection's dot hang on the same
 * progress. Popups, toasts and ads are read from the recording screen.
 */
#include "core/time_util.h"
#include "engine/data/text.h"
#include "state/state_test.h"

namespace cw {
namespace {

using testing::ElementsAre;

class StageTest : public StateTest {
 protected:
  // Both steps are needed: ClearQuest pays nothing for a quest that has not been accepted.
  static void Claim(int order) {
    Quest(order).AcceptQuest();
    Stage().ClearQuest(order);
  }
};

TEST_F(StageTest, RealtimeQuestsCountOnlyWhileShown) {
  Home().AddGold(-3);
  Quest(2).IsAcitveQuest = true;
  Home().AddGold(-4);
  Home().AddGold(100);
  // The starting 15 gold counts as earned, and spending takes nothing off: 15 + 100. Quest 2 sees
  // just the 4 spent after it was shown, not the earlier 3.
  EXPECT_EQ(Quest(1).CurCount, 115);
  EXPECT_EQ(Quest(2).CurCount, 4);
}

// The counters reach the quests through their lookup by type, which is not stored: a loaded stage,
// and one whose stored quests were repaired, must file its quests again.
TEST_F(StageTest, ALoadedStageStillCountsIntoItsQuests) {
  Home().AddGold(5);
  Home().SaveData();
  const std::string text = host->preferences.GetString("UserData_Wobbet");
  // The second text gives two quests the order 1, which loading has to repair. The lookup must
  // then hold the gold quest exactly once, or the 10 gold would count twice or not at all.
  for (const std::string& stored : {text, ReplaceAll(text, R"({"Order":2,)", R"({"Order":1,)")}) {
    host->preferences.SetString("UserData_Wobbet", stored);
    Home().InitUserData();
    const BigInt before = Quest(1).CurCount;
    Home().AddGold(10);
    EXPECT_EQ(Quest(1).CurCount, before + 10) << stored;
    EXPECT_EQ(Stage().ProcessQuests(QUESTTYPE::ADD_GOLD).size(), 1u) << stored;
  }
  Stage().RemoveQuests();
  EXPECT_TRUE(Stage().ProcessQuests(QUESTTYPE::ADD_GOLD).empty());
}

TEST_F(StageTest, LevelsSlotsAndSeatsCountByLineAndInTotal) {
  Line(1).OpenFactory();
  Line(2).OpenFactory();
  Stage().UpgradeCreateFactoryLevel(2);
  Line(1).UpgradeLevel(4);
  Line(2).UpgradeLevel(1);
  EXPECT_EQ(Quest(3).CurCount, 2 + 4 + 1);
  EXPECT_EQ(Quest(4).CurCount, 1);
  EXPECT_EQ(Quest(5).CurCount, 2);
  EXPECT_EQ(Home().GetUpgradeItem(), 5 + 7) << "a level pays on being left";

  // Runs until OpenSlot refuses. The table has four slots and the first comes with the line, so
  // three are counted.
  while (Line(1).OpenSlot()) {
  }
  EXPECT_EQ(Quest(7).CurCount, 3);

  Stage().EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  Line(1).EquipManager(kManagerA);
  Line(2).EquipManager(DataIndex::PartTimeManagerIdx);
  EXPECT_EQ(Quest(6).CurCount, 0);
  Line(2).EquipManager(kManagerB);
  EXPECT_EQ(Quest(6).CurCount, 1);
}

TEST_F(StageTest, AQuestPaysOnceAndOnlyWhenAccepted) {
  // The starting gold already passes the goal of 10, so it is the lack of acceptance that holds
  // the reward back.
  Stage().ClearQuest(1);
  EXPECT_FALSE(Quest(1).PossibleClear());
  Claim(1);
  Claim(1);
  EXPECT_EQ(Stage().QuestClearCount, 1);
  EXPECT_EQ(Home().TotalQuestClearCount, 1);
  EXPECT_EQ(Home().GetUpgradeItem(), 5);
  ASSERT_EQ(screen->rewards.size(), 1u);
  EXPECT_THAT(screen->rewards[0].rewards,
              ElementsAre(RewardData(kNut, 5), RewardData(kManagerA, 1)));
}

TEST_F(StageTest, AnEventQuestPaysPassValueEvenAfterTheEventHasEnded) {
  const UserData& event = SwitchRecord(kClosedEvent);
  // The points go straight to the record the quest belongs to, so the calendar, which decides
  // where event point items go, has no say here.
  Claim(1);
  EXPECT_EQ(screen->rewards.at(0).rewards.front(), RewardData(DataIndex::EventPointIdx, 10));
  EXPECT_EQ(event.eventData.pointPassValue, 10);
}

TEST_F(StageTest, TheFirstClaimOfStageThreeTeachesAndEveryThirdPlaysAnAd) {
  Home().SetMaxTutorialFlag();
  // The value 127 has the seven lowest bits set.
  EXPECT_EQ(Home().TutorialFlag, 127);
  Home().ForcedClearStage(20103);
  for (const int order : {1, 2, 3}) Claim(order);
  const auto& popups = screen->rewards;
  EXPECT_TRUE(popups[0].showTutorial);
  EXPECT_FALSE(popups[1].showTutorial || popups[1].claimAdsLabel);
  ASSERT_TRUE(popups[2].claimAdsLabel);
  // The ad belongs to closing the popup, so the cooldown starts here and not with the claim.
  popups[2].onClose();
  EXPECT_EQ(screen->adCooldown, 60);

  // The cooldown is cleared first, so that the zero in the tuning is what rules the ads out.
  screen->adCooldown = 0;
  Tuning().quest_clear_count_show_interstitial = 0;
  EXPECT_FALSE(Home().PossiblePlayAds());
}

TEST_F(StageTest, ClearingResetsGoldAndSeatsButKeepsCards) {
  // Without a claimed quest the stage stays and a toast says so. Passing true, as further down,
  // skips that condition.
  Home().ClearStage();
  EXPECT_EQ(Home().CurrentStageIdx(), 20101);

  StaffStage(Home());
  Claim(1);
  // Taken before the clear, which puts new stage data in its place.
  const auto cleared = Home().CurrentStageData;
  Home().ClearStage();
  EXPECT_EQ(Home().CurrentStageIdx(), 20102);
  EXPECT_EQ(Home().GetGold(), 0);
  EXPECT_EQ(Quest(1).CurCount, 0);
  EXPECT_EQ(Home().GetCard(kManagerA)->FactoryLayer, CardData::UnEquipIdx);
  EXPECT_EQ(cleared->QuestClearCountForLog, 1);

  Home().ClearStage(true);
  Home().ClearStage(true);
  // This is the factor of the second stage, the last one left; the final call finds no next stage
  // and changes nothing.
  EXPECT_EQ(Home().prevGetAdd, 4);
  EXPECT_THAT(screen->toasts, ElementsAre("dont_possible_clear_stage", "dont_exist_next_stage"));
}

TEST_F(StageTest, ATimeAttackThatRanOutStaysLost) {
  constexpr int kStage = 20101;
  EXPECT_TRUE(Stage().IsTimeAttackOpenPopup(kStage));
  Stage().SetStartTimeAttack();
  host->clock.Advance(299.9);
  EXPECT_TRUE(Stage().IsTimeAttack(kStage));
  // A tenth of a second is left and is shown as a full one.
  EXPECT_EQ(Stage().GetRemainTimeAttack(kStage), TimeUtil::GetTimeStringFromIntSec(1));
  EXPECT_EQ(Stage().GetRemainTimeAttack(kStage + 1), "-");

  host->clock.Advance(1.2);
  EXPECT_FALSE(Stage().IsTimeAttack(kStage));
  // The claim meets the required count of one, but after 301.1 seconds it comes too late for the
  // 300 allowed.
  Claim(1);
  EXPECT_FALSE(Stage().IsTimeAttack(kStage));
  EXPECT_TRUE(Stage().IsTimeAttack(kStage, true));
  Stage().SetTimeAttackClear(kStage);
  EXPECT_FALSE(Stage().IsTimeAttack(kStage, true));
}

TEST_F(StageTest, TheCollectionShowsADotWhileSomethingWaits) {
  StageCollectionData& collection = Home().collectionData;
  EXPECT_TRUE(collection.IsReddot());
  collection.SetCollectionGem(kMainGameType, 1, true);
  // The event's group has two entries. One alone brings no dot, but with both collected the group
  // reward waits, and the dot stays until it is taken.
  collection.AddCollection(kClosedEvent, 1);
  EXPECT_FALSE(collection.IsReddot());
  collection.AddCollection(kClosedEvent, 2);
  EXPECT_TRUE(collection.IsReddot());
  collection.SetCollectionGroupReward(kClosedEvent);
  EXPECT_FALSE(collection.IsReddot());
}

}  // namespace
}  // namespace cw

/*
 * Finishes quests and stages by setting their counters directly, then follows the windows, chests
 * and floor changes that come after. A changed counter shows only after the hub has updated its
 * quest display, so the helpers pair the two steps. A cleared stage replaces the whole floor:
 * tests that wait for this keep a handle to the old one and look at the new floor only once that
 * handle is empty.
 */
#include "floor/factory_mgr.h"
#include "floor/rails/side_rail.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tutorial/tutorial_panel.h"
#include "state/tuning.h"
#include "support/reward_journey.h"
#include "tables/events/event_period_info.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

// Adds shortcuts to a finished quest, a claimed stage and the arrival of the next floor.
class StageProgress : public RewardJourney {
 protected:
  /// With every card owned, so that no showcase of new ones comes between the screens under test.
  void StartOn(int number) {
    StartOnStage(number, [](UserData& record) {
      for (const auto& [idx, card] : Metadata::Card().Infos()) {
        if (!card.IsEventCard()) record.AddItemCount(idx, 1);
      }
    });
    // Puts the first event beyond the last stage, so that no event gets in the way.
    Tuning().event_appear_stage = DataIndex::StageMaxIdx;
  }

  void OpenFinishedQuest() {
    const auto quest = Stage().GetQuest(1);
    quest->CurCount = quest->MaxCount();
    Hub().UpdateQuestUI();
    Run("wait 0.5\ntap QuestBar/1/BtnBG\nwait 0.5");
  }

  void ClaimStage() {
    // Marks all the quests as cleared at once, so the bar leads straight to the stage's own
    // reward.
    Stage().QuestClearCount = Stage().MaxQuestClearCount();
    Hub().UpdateQuestUI();
    Run("wait 0.5\ntap QuestBar/BtnBar");
    Run("until PopupStageClear/BtnClaim\nwait 0.4\ntap PopupStageClear/BtnClaim");
  }

  void ExpectNewFloor(const Handle<FactoryMgr>& oldFloor) {
    // The handle turns empty when the old floor is destroyed. Without this wait, WaitForFloor
    // could be satisfied by the floor that is about to go.
    EXPECT_TRUE(game->RunUntil([&] { return !oldFloor; }));
    WaitForFloor();
    EXPECT_EQ(TycoonFacade::factoryMgr()->timeRatio(), 1);
  }

  template <class T>
  static bool HubShows() {
    return Hub().Owner().GetInChildren<T>() != nullptr;
  }
};

TEST_F(StageProgress, AQuestPaysItsChestOnce) {
  StartOn(4);
  const int nuts = Nuts();
  OpenFinishedQuest();
  DoubleTap("PopupQuestDetail/BtnClaim");
  EXPECT_EQ(Stage().QuestClearCount, 1);
  EXPECT_GT(Nuts(), nuts);
  EXPECT_TRUE(game->IsOnScreen("PopupReward"));
}

TEST_F(StageProgress, AQuestWithNoGoalReadsDone) {
  StartOn(4);
  const_cast<StageQuestInfo*>(Stage().GetQuest(1)->stageQuestInfo())->MaxCount = 0;
  Hub().UpdateQuestUI();
  Run("wait 0.5\ntap QuestBar/1/BtnBG\nwait 0.5");
  EXPECT_EQ(game->TextOf("PopupQuestDetail/PBClear"), "0/0");
  EXPECT_TRUE(game->CanTap("PopupQuestDetail/BtnClaim"));
}

TEST_F(StageProgress, NewCardsAreShownOffAfterADoubledChest) {
  // Not StartOn, which hands out the cards beforehand: here the chest has to contain some that are
  // new.
  StartOnStage(4);
  OpenFinishedQuest();
  game->Tap("PopupQuestDetail/BtnClaim");
  SkipThroughChest();
  game->Tap("PopupReward/BtnDouble");
  ClaimChest();
  game->Until("PopupNewObject", 1);
}

TEST_F(StageProgress, TheThirdStagesFirstChestTeachesDoublingAndOffersTheFirstLine) {
  StartOn(3);
  const int nuts = Nuts();
  OpenFinishedQuest();
  game->Tap("PopupQuestDetail/BtnClaim");
  const int chestNuts = Nuts() - nuts;
  SkipThroughChest();
  ASSERT_TRUE(HubShows<TutorialPanel>());
  // Limited to ten taps, so a panel that will not close leaves the loop and is noticed instead of
  // hanging the test.
  for (int taps = 0; taps < 10 && HubShows<TutorialPanel>(); ++taps) Run("tap 375 200\nwait 0.5");
  EXPECT_TRUE(HubShows<TutorialArrow>());

  game->Tap("PopupReward/BtnDouble");
  ClaimChest();
  // The first half was paid on claiming and doubling adds the same again: a chest of 40 nuts gives
  // 80 in total.
  EXPECT_EQ(Nuts(), nuts + 2 * chestNuts);
  EXPECT_EQ(Me::Home().GetAdCoin(), 0) << "the lesson plays no video";
  EXPECT_TRUE(TycoonFacade::factoryMgr()->GetSideRail(1)->ObjectEmptyUI()->IsActiveSelf());
}

TEST_F(StageProgress, HelpPointsAtThePress) {
  StartOn(3);
  Run("tap QuestBar/1/BtnBG\nwait 0.5\ntap PopupQuestDetail/BtnHelp\nwait 0.5");
  EXPECT_FALSE(game->IsOnScreen("PopupQuestDetail"));
  EXPECT_TRUE(HubShows<TutorialArrow>());
}

TEST_F(StageProgress, AClearLeadsToTheNextFloorAndItsTimeAttack) {
  StartOn(5);
  const Handle<FactoryMgr> oldFloor = TycoonFacade::factoryMgr();
  ClaimStage();
  EXPECT_EQ(Stage().GetStageNum(), 6);
  EXPECT_TRUE(Me::Home().collectionData.IsCollection(kMainGameType, 6));
  SkipThroughChest();
  ClaimChest();
  ExpectNewFloor(oldFloor);

  game->Until("PopupTimeAttack");
  // The clock does not run while the offer is merely shown; pressing start sets it.
  EXPECT_EQ(Stage().timeAttack_StartTime, 0);
  game->Tap("PopupTimeAttack/btnStart");
  const auto started = Stage().timeAttack_StartTime;
  EXPECT_NE(started, 0);
  Run("wait 0.3\nback\nwait 1");
  // Going back closes the window but must not restart or clear the running clock.
  EXPECT_EQ(Stage().timeAttack_StartTime, started);
  EXPECT_EQ(Hub().Owner().FindChild("PopupTimeAttack"), nullptr);

  Stage().QuestClearCount = Stage().MaxQuestClearCount();
  Hub().UpdateQuestUI();
  const int nuts = Nuts();
  Run("wait 1.5\ntap QuestBar/objTimeAttack\nuntil PopupReward 1");
  EXPECT_GT(Nuts(), nuts);
}

// One left waiting in the opening queue may come up after the player has entered an event.
TEST_F(StageProgress, InAnEventATimeAttackClosesWithoutStartingItsClock) {
  StartOn(8);
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  TycoonFacade::ChangeGame(eventIdx);
  WaitForFloor();
  // Copies a main stage's row and gives it the event stage's key, so that the lookup for the
  // current stage finds a time attack.
  StageTimeAttackRow attack = *Metadata::StageTimeAttack().GetInfo(DataIndex::StageBaseIdx + 6);
  attack.key = attack.StageIdx = Stage().Idx;
  const_cast<RowMap<StageTimeAttackRow>&>(Metadata::StageTimeAttack().Infos()).Add(attack);
  Hub().OpenTimeAttackPopup();
  Run("until PopupTimeAttack\nwait 0.5\ntap PopupTimeAttack/btnClose\nwait 1");
  EXPECT_EQ(Hub().Owner().FindChild("PopupTimeAttack"), nullptr);
  EXPECT_EQ(Stage().timeAttack_StartTime, 0);
  EXPECT_EQ(Me::GetBaseHome().CurrentStageData->timeAttack_StartTime, 0);
}

TEST_F(StageProgress, WithoutAChestTheNextFloorStillComesWithItsGift) {
  StartOn(4);
  Tuning().slot_start_stage = Stage().Idx + 1;
  // An index without a usable chest, so the clear has to go on without one.
  const_cast<StageRow*>(Stage().stageInfo())->ClearRewardIdx = DataIndex::ChestMaxIdx;
  const Handle<FactoryMgr> oldFloor = TycoonFacade::factoryMgr();
  ClaimStage();
  ExpectNewFloor(oldFloor);
  EXPECT_EQ(Me::Home().GetItemCount(DataIndex::TicketIdx), 3);
  // The unusable chest index may be reported as an error, which is expected here.
  log.errors.clear();
}

TEST_F(StageProgress, QuittingAtTheChestLosesNeitherTheStageNorTheReward) {
  StartOn(4);
  ClaimStage();
  // Counted after the claim, so it already includes the reward, although its chest is still on the
  // screen.
  const int nuts = Nuts();
  game->Restart();
  WaitForFloor();
  EXPECT_EQ(Stage().GetStageNum(), 5);
  EXPECT_EQ(Nuts(), nuts);
}

}  // namespace
}  // namespace cw

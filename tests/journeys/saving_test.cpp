/*
 * Plays the game across restarts, an absence, a trip into an event and broken saves, and checks
 * what the player's record still holds afterwards. Progress and the main stage are compared
 * through the record's own text, so the comparison sees what is written out and not the live
 * objects. The tests bring the game to a known state, take a snapshot or work out an expected
 * amount, and only then leave and come back.
 */
#include <gmock/gmock.h>

#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "state/tuning.h"
#include "support/floor_fixture.h"
#include "support/reward_journey.h"

namespace cw {
namespace {

/// What a player would miss after a restart: everything but the moments of leaving.
Json Progress() {
  const Json record = *Json::Parse(Me::Home().ToText());
  Json progress = Json::Object();
  for (const char* member : {"CurrentStageData", "cards", "inventory", "TutorialFlag"}) {
    progress.Set(member, record[member]);
  }
  return progress;
}

using FirstGame = FloorFixture;

TEST_F(FirstGame, ComesBackAsItWasLeft) {
  Run("until Cover\n wait 2");
  EXPECT_EQ(Stage().Idx, DataIndex::FirstStageIdx);
  EXPECT_EQ(Me::Home().GetGold(), Tuning().Base_money);

  ReadSpeeches();
  PressCake();
  SellOut();
  EXPECT_GT(Me::Home().GetGold(), Tuning().Base_money);
  Run("until Cover 2\n wait 1");
  ReadSpeeches();
  Run("tap OpenLineTap");
  ASSERT_TRUE(Line(1).IsOpened());
  const Json before = Progress();

  Run("restart 60\n until Press\n wait 1");
  EXPECT_EQ(Progress().Dump(), before.Dump());
  EXPECT_TRUE(Line(1).IsOpened());
}

using Absence = RewardJourney;

TEST_F(Absence, BoostedTimeCountsTwice) {
  constexpr int kAway = 7200;
  constexpr int kBoost = 600;
  StartOnStage(4, [](UserData& record) {
    StaffStage(record);
    record.SetMultiplierActivationTime(kBoost);
  });
  const BigInt plain = Stage().GetOfflineGoldTemp(kAway, true, false);
  // A boosted second pays double, so 7200 seconds away with 600 of them boosted should earn as
  // much as 7200 + 600 = 7800 plain ones.
  const BigInt boosted = Stage().GetOfflineGoldTemp(kAway + kBoost, true, false);
  ASSERT_GT(boosted, plain);

  game->Restart(kAway);
  WaitForFloor();
  EXPECT_EQ(Me::Home().MultiplierActivationTime(), 0) << "the boost ran out while away";
  // Read before the double tap, so that a reward paid twice would show as a ratio near 2 instead
  // of 1.
  const BigInt gold = Me::Home().GetGold();
  DoubleTap("PopupOfflineReward/btnGet");
  // The factory goes on selling meanwhile.
  EXPECT_NEAR((Me::Home().GetGold() - gold).ToDouble() / boosted.ToDouble(), 1, 0.01);
}

using EventVisit = RewardJourney;

TEST_F(EventVisit, KeepsItsOwnFactoryAndLeavesTheMainGameIntact) {
  StartOnStage(8, [](UserData& record) {
    StaffStage(record);
    record.AddItemCount(DataIndex::FreeCashIdx, 100);
  });
  const std::string mainStage = (*Json::Parse(Me::Home().ToText()))["CurrentStageData"].Dump();

  Run("tap EventEnterButton\n until PopupEnterEvent\n wait 1\n tap PopupEnterEvent/button");
  WaitForFloor();
  ASSERT_TRUE(IsEventGame());
  DismissOffers();
  EXPECT_EQ(Stage().Idx, DataIndex::FirstStageIdx) << "an event starts on its own first stage";
  EXPECT_EQ(Gems(), 100);
  // Spent inside the event and checked after the return: both games share the gems, so the main
  // game must see 100 - 30 = 70.
  Me::Home().AddItemCount(DataIndex::FreeCashIdx, -30);
  Run("tap PressTap\n wait 5");
  EXPECT_GT(Me::Home().GetGold(), 0);

  Run("tap EventEnterButton");
  WaitForFloor();
  ASSERT_FALSE(IsEventGame());
  EXPECT_EQ(Gems(), 70);
  EXPECT_EQ((*Json::Parse(Me::Home().ToText()))["CurrentStageData"].Dump(), mainStage);
}

using DamagedSave = RewardJourney;

TEST_F(DamagedSave, NeverStopsTheGame) {
  StartOnStage(4, [](UserData& record) { StaffStage(record); });
  const std::string sound = Me::Home().ToText();
  // Still well-formed JSON, so parsing succeeds and the absurd values themselves have to be dealt
  // with.
  const std::string absurd =
      ReplaceAll(ReplaceAll(ReplaceAll(sound, R"("Level":1,)", R"("Level":2147483647,)"),
                            R"("SlotOpens":[true,false,false,false])", R"("SlotOpens":[])"),
                 R"("CreateFactoryLevel":1,)", R"("CreateFactoryLevel":-40,)");
  // Guards the replacements: if the record's format changed so that none of them matched, the last
  // round would load a sound save.
  ASSERT_NE(absurd, sound);
  const struct {
    std::string text;
    const char* outcome;
  } saves[] = {{sound.substr(0, sound.size() / 2), "starts afresh"},
               {"[1,2]", "starts afresh"},
               {absurd, "was repaired"}};

  for (const auto& save : saves) {
    // The previous game goes first and its warnings are dropped, so a match below comes from this
    // round's save.
    game.reset();
    log.warnings.clear();
    Start({}, [&] { Host::Current().preferences.SetString("UserData_Wobbet", save.text); });
    WaitForFloor();
    // A fresh start greets the player first.
    game->Tap(game->CanTap("PressTap") ? "PressTap" : "Cover");
    Run("wait 3\n restart\n wait 1");
    WaitForFloor();
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(save.outcome))) << save.text;
    // The broken text stays available under its own key, unchanged even after the restart.
    EXPECT_EQ(Host::Current().preferences.GetString("UserData_Wobbet_damaged_1"), save.text);
    EXPECT_NE(Me::Home().CurrentStageData->stageInfo(), nullptr);
  }
}

}  // namespace
}  // namespace cw

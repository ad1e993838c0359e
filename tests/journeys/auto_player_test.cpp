#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "drive/floor_player.h"
#include "platform/analytics/firebase_helper.h"
#include "state/me.h"
#include "state/stage/factory_data.h"
#include "state/stage/quest_data.h"
#include "state/stage/stage_data.h"
#include "state/tutorial_flag.h"
#include "state/user_data.h"
#include "support/journey.h"

namespace cw {
namespace {

constexpr int Bit(TUTORIAL_FLAG flag) { return static_cast<int>(flag); }
constexpr int kFirstStagesLessons =
    Bit(TUTORIAL_FLAG::PROCESSING_MOLD) | Bit(TUTORIAL_FLAG::OPEN_MACHINE) |
    Bit(TUTORIAL_FLAG::CLICK_SLOT) | Bit(TUTORIAL_FLAG::CLICK_QUEST_COMPLETE) |
    Bit(TUTORIAL_FLAG::CLICK_NEXT_STAGE);
constexpr int kEveryLesson = kFirstStagesLessons | Bit(TUTORIAL_FLAG::UPGRADE_MANAGER) |
                             Bit(TUTORIAL_FLAG::CLICK_GACHA_FREE);

class AutoPlayerJourney : public Journey {
 protected:
  /// Plays on to that stage, and returns the answers.
  std::vector<Json> Play(int stage) {
    if (!listening) {
      game->answered.Connect([this](const Json& answer) { answers.push_back(answer); });
      FirebaseHelper::Reported().Connect(
          [this](const std::string& name, const FirebaseHelper::Parameters&) {
            reported.push_back(name);
          });
      listening = true;
    }
    answers.clear();
    game->Run(fmt::format("play {}", stage));
    return answers;
  }

  /// A new player's game, on a fresh data folder.
  void StartAnew(std::uint64_t seed) {
    game.reset();
    listening = false;
    options.seed = seed;
    Start();
  }

  static int Stage() { return Me::Home().CurrentStageData->GetStageNum(); }

  static int Flags(const Json& record) { return record["TutorialFlag"].AsInt(); }

  /// The stage number that the HUD shows, from what is on screen.
  std::string StageLabel() {
    const Json screen = Run("ui");
    for (const Json& item : screen.Items()) {
      if (item["path"].AsString().ends_with("Counters/Stage/LabelStage")) {
        return item["text"].AsString();
      }
    }
    return {};
  }

  /// Whether an analytics event of that name was reported.
  bool Reported(std::string_view name) const {
    return std::ranges::find(reported, name) != reported.end();
  }

 private:
  bool listening = false;
  std::vector<Json> answers;
  std::vector<std::string> reported;
};

TEST_F(AutoPlayerJourney, ANewcomerIsLedFromThePressToStageThreesManagersAndTheFirstFreeChest) {
  Start();
  const std::vector<Json> answers = Play(3);
  ASSERT_EQ(answers.size(), 2U);
  std::int64_t played = 0;
  for (int reached = 2; const Json& answer : answers) {
    SCOPED_TRACE(answer.Dump());
    EXPECT_EQ(answer["stage"].AsInt(), reached++);
    EXPECT_GT(answer["played_s"].AsInt64(), played);
    played = answer["played_s"].AsInt64();
    // Within the first hour there is no absence, so the clock moves with the game.
    EXPECT_NEAR(answer["elapsed_s"].AsInt64(), played, 2);
  }
  // The first two stages taught the press, the lines, the slots, the quests and the clear.
  Json record = Run("record");
  EXPECT_EQ(record["CurrentStageData"]["Idx"].AsInt(), 20103);
  EXPECT_EQ(Flags(record), kFirstStagesLessons);
  EXPECT_EQ(record["CurrentStageData"]["CreateManagerIdx"].AsInt(), -1);
  EXPECT_EQ(StageLabel(), "3");

  ASSERT_EQ(Play(4).size(), 1U);
  // Stage three's quests were the press's manager and those of the first two lines, each hired
  // at its seat; a card levelled on the way.
  for (const char* seat : {"00", "01", "02"}) {
    EXPECT_TRUE(Reported(fmt::format("m_stage_003_layer_{}_manager_set", seat))) << seat;
  }
  record = Run("record");
  EXPECT_EQ(record["CurrentStageData"]["Idx"].AsInt(), 20104);
  EXPECT_EQ(Flags(record), kFirstStagesLessons | Bit(TUTORIAL_FLAG::UPGRADE_MANAGER));
  for (const char* card : {"50001", "50201", "50202"}) {
    EXPECT_TRUE(record["cards"].Has(card)) << card;
  }
  EXPECT_EQ(StageLabel(), "4");
  // The next lesson points at the shop.
  EXPECT_TRUE(game->IsOnScreen("BtnShop/TutorialArrow"));

  // It is taken from the shop, and no lesson is left.
  ASSERT_EQ(Play(5).size(), 1U);
  record = Run("record");
  EXPECT_EQ(Flags(record), kEveryLesson);
  EXPECT_FALSE(game->IsOnScreen("TutorialArrow"));
  EXPECT_EQ(StageLabel(), "5");
}

// Nuts buy nothing but card levels, so a quest to spend them has a card levelled.
TEST_F(AutoPlayerJourney, ACardIsLevelledWhenAQuestAsksForNutsToBeSpent) {
  Start();
  Run("skip 8\n give 10200 500\n give 50201 20");
  StageData& stage = *Me::Home().CurrentStageData;
  for (const auto& quest : stage.quests) {
    quest->isCleared = quest->questType() != QUESTTYPE::USE_ITEM_10200;
  }
  stage.QuestClearCount = stage.MaxQuestClearCount() - 1;
  const int level = Run("record")["cards"]["50201"]["Level"].AsInt();

  const std::vector<Json> answers = Play(9);
  ASSERT_EQ(answers.size(), 1U);
  EXPECT_LT(answers[0]["played_s"].AsInt64(), 600);
  EXPECT_GT(Run("record")["cards"]["50201"]["Level"].AsInt(), level);
}

// Gold that no quest claims goes to the level that adds most to a cake for its price. The first
// line's levels stay far cheaper than the last line's, but add ten thousand times less.
TEST_F(AutoPlayerJourney, SpareGoldGoesToTheLevelsThatEarnMostForTheirPrice) {
  Start();
  Run("skip 8");
  StageData& stage = *Me::Home().CurrentStageData;
  for (const auto& quest : stage.quests) quest->isCleared = true;
  stage.QuestClearCount = stage.MaxQuestClearCount() - 1;
  Run("give 10100 100000000000000000");
  FloorPlayer floor(*game);
  for (int idle = 0, step = 0; idle < 20 && step < 5000; ++step) {
    idle = floor.Act() ? 0 : idle + 1;
    game->Wait(0.2);
  }
  const int last = static_cast<int>(stage.FactoryDatas.size());
  ASSERT_TRUE(stage.GetFactory(last)->IsOpened);
  // Levelled cheapest first, the same gold takes the first line to its top level and leaves the
  // last one about ten levels lower.
  EXPECT_GT(stage.GetFactory(last)->Level, 65);
  EXPECT_LT(stage.GetFactory(1)->Level, 200);
}

TEST_F(AutoPlayerJourney, TheQuitQuestionIsClosedNotConfirmed) {
  Start();
  Play(2);
  Run("wait 1\n back\n until PopupNotice 2");
  EXPECT_EQ(Play(3).size(), 1U);
  EXPECT_TRUE(game->IsRunning());
  EXPECT_EQ(Stage(), 3);
}

TEST_F(AutoPlayerJourney, OneSeedPlaysOneGame) {
  StartAnew(7);
  const std::vector<Json> first = Play(2);
  StartAnew(7);
  EXPECT_EQ(Play(2), first);
}

TEST_F(AutoPlayerJourney, AStageAlreadyReachedIsNotPlayed) {
  Start();
  Run("until Press\n wait 2");
  const std::int64_t frames = game->Frames();
  EXPECT_TRUE(Play(1).empty());
  EXPECT_EQ(Stage(), 1);
  EXPECT_LT(game->Frames() - frames, 30);
}

}  // namespace
}  // namespace cw

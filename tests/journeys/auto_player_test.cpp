#include <fmt/format.h>

#include <vector>

#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tutorial_flag.h"
#include "state/user_data.h"
#include "support/journey.h"

namespace cw {
namespace {

class AutoPlayerJourney : public Journey {
 protected:
  /// Plays on to that stage, and returns the answers.
  std::vector<Json> Play(int stage) {
    if (!listening) {
      game->answered.Connect([this](const Json& answer) { answers.push_back(answer); });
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

 private:
  bool listening = false;
  std::vector<Json> answers;
};

TEST_F(AutoPlayerJourney, ANewcomerIsPlayedThroughTheLessonsToTheFourthStage) {
  Start();
  const std::vector<Json> answers = Play(4);

  ASSERT_EQ(answers.size(), 3U);
  std::int64_t played = 0;
  for (int reached = 2; const Json& answer : answers) {
    SCOPED_TRACE(answer.Dump());
    EXPECT_EQ(answer["stage"].AsInt(), reached++);
    EXPECT_GT(answer["played_s"].AsInt64(), played);
    played = answer["played_s"].AsInt64();
    // Within the first hour there is no absence, so the clock moves with the game.
    if (played < 3600) {
      EXPECT_NEAR(answer["elapsed_s"].AsInt64(), played, 2);
    }
  }
  EXPECT_EQ(Stage(), 4);
  EXPECT_TRUE(Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT));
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

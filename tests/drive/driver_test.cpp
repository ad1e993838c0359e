/*
 * Drives a small game through the text commands of Driver and checks answers, errors and timing.
 * ToyGame is the game and kToyScene its layout; the fixture overlays the scene, starts a Driver
 * and steps it once, so each test begins with one frame done. Commands go through Run, which
 * returns JSON, throws DriveError for a line that fails and GameQuit when the game ends. State
 * that outlives a game goes through the host's preferences, which ToyGame writes only in OnQuit.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A game of a few buttons. It counts taps, and saves the count only when it quits.
class ToyGame : public Component {
 public:
  // The names must match the ref and click attributes in kToyScene, since that is how the scene's
  // buttons reach these methods.
  void Bind(Binder& bind) override {
    bind.Ref("score", score);
    bind.Ref("cover", cover);
    bind.Click("Count", &ToyGame::Count);
    bind.Click("Cover", &ToyGame::Cover);
    bind.Click("Leave", &ToyGame::Leave);
  }

 private:
  void OnStart() override { Show(Host::Current().preferences.GetInt("count")); }
  // No other place stores the count, so a restart that skipped OnQuit would lose it.
  void OnQuit() override { Host::Current().preferences.SetInt("count", count); }

  void Show(int value) {
    count = value;
    score->SetText(std::to_string(count));
  }
  void Count() {
    Show(count + 1);
    // The label jumps to a random x after each count, which makes the seed visible both in the ui
    // answer and in the picture.
    score->Owner().SetLocalPosition({Host::Current().random.Range(-200.f, 200.f), 300});
  }
  void Cover() { cover->SetActive(!cover->IsActiveSelf()); }
  // The status 3 is what the quitting test expects to find in GameQuit.
  void Leave() { Host::Current().RequestQuit(3); }

  Handle<Label> score;
  Handle<Object> cover;
  int count = 0;
};

CW_COMPONENT(ToyGame);

// Places are measured from the centre of a screen of 750x1334. btnFar starts at x = 800, beyond
// the right edge at 375. The collider, once active, reaches 150 up and down and so hides btnCount,
// but not btnCover, which begins at 450.
constexpr const char* kToyScene = R"(<scene><ui component="ToyGame">
  <label ref="score" y="300"/>
  <group name="Row"><button name="btnCount" size="200 100" click="Count"/></group>
  <button name="btnFar" size="200 100" x="900" click="Count"/>
  <group name="PopupNotice"><button name="btnOK" size="700 200" y="-500" click="Leave"/></group>
  <collider ref="cover" size="400 300" active="false"/>
  <button name="btnCover" size="200 100" y="500" click="Cover"/>
</ui></scene>)";

class DriverTest : public testing::Test {
 protected:
  DriverTest() { Start(1); }

  // May be called again within a test: emplace destroys the old driver before it builds the new
  // one, so two games do not run at once.
  void Start(std::uint64_t seed) {
    game.emplace(HostOptions{.assetFolder = CAKEWORKS_TEST_ASSETS, .seed = seed},
                 [] { Assets::Current().Overlay("Scenes/InitScene.xml", kToyScene); });
    game->Step();
  }

  // Returns a callable instead of running the line, because ThrowsMessage and Throws make the call
  // themselves. The line is copied, so the callable does not depend on the argument's lifetime.
  auto Running(std::string line) {
    return [this, line] { game->Run(line); };
  }

  std::optional<Driver> game;
};

TEST_F(DriverTest, TapsReachOnlyWhatAFingerCould) {
  // Four ways to the same button: its name, its path with a comment behind, the group around it,
  // and the pixel at the centre. Each adds one, hence the score of 4.
  for (const char* line : {"tap btnCount", "tap Row/btnCount # why", "tap Row", "tap 375 667"}) {
    game->Run(line);
  }
  EXPECT_EQ(game->TextOf("score"), "4");
  EXPECT_THAT(Running("tap btnFar"), ThrowsMessage<DriveError>(HasSubstr("not on screen")));
  // The collider is still inactive, so the wait fails, and the message names btnCover, which is on
  // screen.
  EXPECT_THAT(Running("until cover 1"), ThrowsMessage<DriveError>(HasSubstr("btnCover")));

  game->Run("tap btnCover");
  EXPECT_THAT(Running("tap btnCount"), ThrowsMessage<DriveError>(HasSubstr("covered by")));
  const Json ui = game->Run("ui");
  const auto button = std::ranges::find_if(
      ui.Items(), [](const Json& item) { return item["path"].AsString().ends_with("/btnCount"); });
  ASSERT_NE(button, ui.Items().end());
  // The rectangle is in pixels from the corner: 375 - 100 = 275 and 667 - 50 = 617. Being covered
  // changes tappable but not the place.
  EXPECT_EQ((*button)["rect"], Json::Array({275, 617, 200, 100}));
  EXPECT_EQ((*button)["tappable"], Json(false));
}

TEST_F(DriverTest, RejectsBadLinesWithoutRunningAFrame) {
  for (const char* line : {"dance", "wait", "wait soon", "wait -1", "wait nan", "tap 1 2 3",
                           "drag 1 2 3", "render maybe", "monkey 1.5", "back now", "give 10100 -5",
                           "give 10100 1e40", "record 99", "shot /absent/folder/shot.png"}) {
    // Also a line that could not be read tells what was on screen.
    EXPECT_THAT(Running(line), ThrowsMessage<DriveError>(HasSubstr("btnCount"))) << line;
  }
  // The one frame is the step made in Start; a rejected line that had run even one frame would
  // raise the count.
  EXPECT_EQ(game->Run("stats")["frames"], Json(1));
}

TEST_F(DriverTest, FrameTimesTakeInTheDrawingOnlyWhileRendering) {
  game->Run("stats");
  game->Run("wait 1");
  const Json undrawn = game->Run("stats");
  EXPECT_EQ(undrawn["draw_ms"]["max"].AsDouble(), 0);
  EXPECT_GT(undrawn["frame_ms"]["max"].AsDouble(), 0);

  game->Run("render on");
  game->Run("wait 1");
  const Json drawn = game->Run("stats");
  // The count runs on across calls of stats: 1 frame from Start and 30 for each of the two seconds
  // waited.
  EXPECT_EQ(drawn["frames"], Json(61));
  for (const char* times : {"update_ms", "draw_ms", "frame_ms", "frame_cpu_ms"}) {
    EXPECT_LE(drawn[times]["p50"].AsDouble(), drawn[times]["p99"].AsDouble()) << times;
    EXPECT_LE(drawn[times]["p99"].AsDouble(), drawn[times]["max"].AsDouble()) << times;
  }
  // Each frame's whole takes at least as long as its drawing: within the 1 % of the buckets.
  EXPECT_GE(drawn["frame_ms"]["p50"].AsDouble() * 1.02, drawn["draw_ms"]["p50"].AsDouble());
}

TEST_F(DriverTest, RestartKeepsWhatWasSavedOnQuittingAndMovesTheClock) {
  game->Tap("btnCount");
  const DateTime before = Host::Current().clock.UtcNow();
  // The number is in seconds, so 3600 moves the clock by exactly one hour.
  game->Run("restart 3600");
  EXPECT_EQ(Host::Current().clock.UtcNow(), before.AddHours(1));
  // The restarted game needs a frame before its label shows the count that OnStart reads back.
  game->Step();
  EXPECT_EQ(game->TextOf("score"), "1");
}

TEST_F(DriverTest, AGameThatQuitsGivesItsOwnStatus) {
  EXPECT_THAT(Running("tap btnOK"),
              testing::Throws<GameQuit>(testing::Property(&GameQuit::Status, 3)));
  EXPECT_FALSE(game->IsRunning());
}

TEST_F(DriverTest, TheMonkeyNeverQuitsAndOneSeedGivesOneGame) {
  // Returns the ui answer and the drawn picture together, so a difference in either one counts.
  const auto play = [this](std::uint64_t seed) {
    Start(seed);
    game->Run("monkey 400");
    return std::pair(game->Run("ui"), game->Draw());
  };
  const auto first = play(7);
  // Guards against an idle monkey, whose games would be alike for any seed. It must come before
  // the next play, which replaces the game.
  EXPECT_NE(game->TextOf("score"), "0");
  EXPECT_TRUE(play(7) == first);
  EXPECT_FALSE(play(8) == first);
}

}  // namespace
}  // namespace cw

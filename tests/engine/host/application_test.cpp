/*
 * Drives an Application by hand through frames, pauses, sleep and quitting, and checks the order
 * of the callbacks and what has reached the disk after each. A component writes every callback
 * into a list that the fixture owns, and into the preferences. The last test checks the frame
 * timing alone, with times passed in as numbers.
 */
#include "engine/host/application.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/host/frame_pacer.h"
#include "engine/scene/scene.h"
#include "support/test_host.h"

namespace cw {
namespace {

using testing::ElementsAre;

/// Notes each callback with the hour at which it came, and saves as the game does.
class Witness : public Component {
 public:
  explicit Witness(std::vector<std::string>& notes) : notes(notes) {}

 private:
  void OnUpdate() override { Note("update"); }
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }
  // Stores no preference, so "quit" is still the last stored word once the object is gone.
  void OnDestroy() override { notes.emplace_back("destroy"); }

  void Note(const std::string& what) {
    notes.push_back(what + Host::Current().clock.UtcNow().ToString(" HH"));
    Host::Current().preferences.SetString("last", what);
  }

  std::vector<std::string>& notes;
};

class ApplicationTest : public testing::Test {
 protected:
  ApplicationTest() {
    std::string error;
    game.emplace(Host::Open({.dataFolder = folder.Path(),
                             .assetFolder = CAKEWORKS_TEST_ASSETS,
                             .clock = DateTime(2025, 3, 5, 12)},
                            error),
                 [] { Assets::Current().Overlay("Scenes/InitScene.xml", "<scene/>"); });
    Object::Create("Witness").Add<Witness>(notes);
  }

  // Opens the file anew, so it sees what was committed and not what the running game holds in
  // memory.
  std::string Stored() const { return Preferences(folder.Path() + "/prefs.db").GetString("last"); }

  // Members are destroyed in reverse order: the game goes first, while the list its component may
  // still write to and the folder of its files exist.
  TempFolder folder;
  std::vector<std::string> notes;
  std::optional<Application> game;
};

TEST_F(ApplicationTest, NoFrameRunsWhilePausedAndEachStageReachesTheDisk) {
  // The game is not paused yet, so this must bring no "resume".
  game->SetPaused(false);
  game->Step();
  EXPECT_EQ(Stored(), "update");
  game->SetPaused(true);
  game->Step();
  EXPECT_EQ(Stored(), "pause");
  EXPECT_EQ(game->Quit(), 0);
  EXPECT_EQ(Stored(), "quit");
  EXPECT_THAT(notes, ElementsAre("update 12", "pause 12", "quit 12", "destroy"));
}

TEST_F(ApplicationTest, AMachineThatSleptWasPausedFromItsLastFrame) {
  game->Step();
  // Three hours pass without a frame. The pause is noted at 12, the hour of the last frame, and
  // the resume at 15.
  Host::Current().clock.Advance(3 * 3600);
  game->WakeFromSleep();
  EXPECT_THAT(notes, ElementsAre("update 12", "pause 12", "resume 15"));
}

TEST(FramePacer, KeepsThirtyFramesASecondAndDropsALongBacklog) {
  FramePacer pacer(0);
  int frames = 0;
  // The last tick is at 124 * 0.08 = 9.92 seconds, which takes in the frames due from 0/30 to
  // 297/30: 298 of them.
  for (int tick = 0; tick < 125; ++tick) frames += pacer.TakeDueFrames(tick * 0.08);
  EXPECT_EQ(frames, 298);

  EXPECT_FALSE(pacer.HasSlept(12));
  // Some 62 frames have come due since 9.92. One call hands out no more than the limit and drops
  // the rest, so the next call at the same time gives none.
  EXPECT_EQ(pacer.TakeDueFrames(12), FramePacer::kMostFramesAtOnce);
  EXPECT_EQ(pacer.TakeDueFrames(12), 0);
  EXPECT_TRUE(pacer.HasSlept(60));
}

}  // namespace
}  // namespace cw

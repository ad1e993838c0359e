/*
 * Plays the clips of a small rig through `AnimationPlayer` and checks which clip it names, how far
 * the clip time moves and which callbacks run. The fixture lays the rig's XML over the assets
 * before it builds the player, whose template refers to that file. Time passes where a test calls
 * `Pass`, which steps the world.
 */
#include "ui/animation_player.h"

#include <gmock/gmock.h>

#include "support/ui_fixture.h"

namespace cw {
namespace {

using testing::ElementsAre;

constexpr char kFigure[] = R"(<rig>
  <bone name="arm" pos="10 0"/>
  <skin name="long"/>
  <clip name="Ready" length="1">
    <rotate target="arm" keys="0: 0 | 1: 180 linear"/>
    <event name="Hit" time="0.5"/>
  </clip>
  <clip name="Idle" length="1"/>
</rig>)";

class AnimationPlayerTest : public UIFixture {
 protected:
  AnimationPlayerTest() {
    Assets::Current().Overlay("Test/TestFigure.xml", kFigure);
    player = Build(R"(<rig component="AnimationPlayer" data="Test/TestFigure"/>)")
                 .Get<AnimationPlayer>();
  }

  static void Pass(float seconds) { World::Current().Step(seconds); }

  Handle<AnimationPlayer> player;
};

TEST_F(AnimationPlayerTest, PlaysOnOneTrackAndUndoesOnlyItsOwnStop) {
  player->SetAnimation(1, "Ready", false);
  EXPECT_EQ(player->GetCurrentAnimationName(), "Ready");
  Pass(0.25f);
  const float turned = player->GetRig()->ClipTime();
  EXPECT_GT(turned, 0);

  // The clip was started on track 1, so stopping track 0 has to reach it too: the player keeps a
  // single track.
  player->StopAnimation(0);
  EXPECT_EQ(player->GetCurrentAnimationName(), "");
  player->SetAnimation(0, "Idle", true);
  Pass(0.25f);
  EXPECT_GT(player->GetRig()->ClipTime(), 0);

  // Starting a clip lifts the halt left by `StopAnimation` but not a time scale of zero, so the
  // new clip stays at its beginning.
  player->SetTimeScale(0);
  player->SetAnimation(0, "Ready", false);
  Pass(0.25f);
  EXPECT_EQ(player->GetRig()->ClipTime(), 0);
}

TEST_F(AnimationPlayerTest, EveryListenerHearsEveryEventAndCompletion) {
  std::vector<std::string> heard;
  player->SetAnimationHandleEventCallback(
      [&](std::string_view name) { heard.emplace_back("event " + std::string(name)); });
  player->SetAnimationCompleteCallback(
      [&](std::string_view name) { heard.emplace_back("first " + std::string(name)); });
  // Despite its name this adds a listener: both are called, in the order in which they were set.
  player->SetAnimationCompleteCallback(
      [&](std::string_view name) { heard.emplace_back("second " + std::string(name)); });
  player->SetAnimation(0, "Ready", false);
  // One step crosses both the event at 0.5 and the end at 1, and neither may be lost.
  Pass(1.1f);
  EXPECT_THAT(heard, ElementsAre("event Hit", "first Ready", "second Ready"));
}

TEST_F(AnimationPlayerTest, AnEmptySkinNameChangesNothing) {
  player->SetSkin("long");
  player->SetSkin("");
  EXPECT_EQ(player->GetRig()->Skin(), "long");
}

TEST_F(AnimationPlayerTest, WithoutARigEveryCallPasses) {
  auto& bare = *Build(R"(<group component="AnimationPlayer"/>)").Get<AnimationPlayer>();
  bare.SetAnimation(0, "Ready", true);
  bare.AddAnimation(0, "Idle", true, 0);
  bare.StopAnimation(0);
  bare.SetTimeScale(2);
  bare.SetSortingOrder(3);
  bare.SetSkin("long");
  EXPECT_EQ(bare.GetCurrentAnimationName(), "");
  EXPECT_FALSE(bare.GetBone("arm"));
}

}  // namespace
}  // namespace cw

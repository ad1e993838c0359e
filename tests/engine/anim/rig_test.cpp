/*
 * Checks skeletal clips by their events and by where one bone ends up. The fixture overlays a
 * small rig file, builds a Rig from it and gathers events and completions in one list, so their
 * order relative to each other is tested too. Time moves only through Pass, which makes a single
 * world step of any length. ExpectHandAt then compares the position that results from bone, skin
 * and clip together.
 */
#include "engine/anim/rig.h"

#include <gmock/gmock.h>

#include "engine/anim/rig_data.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Key and event times are fractions of the clip's length, so Slower, twice as long as Punch,
// raises Hit after 1 second. "Slow Slower" gives one clip two names. Hit is written before Begin
// to show that time, not file order, decides. The hand rests at 10 + 20 = 30, and the skin adds 5
// to that.
constexpr char kPress[] = R"(<rig>
  <bone name="arm" pos="10 0"><part name="hand" pos="20 0"/></bone>
  <skin name="long"><set part="hand" pos="5 0"/></skin>
  <clip name="Punch" length="1">
    <rotate target="arm" keys="0: 0 | 1: 180 linear"/>
    <event name="Hit" time="0.5"/><event name="Begin" time="0"/>
  </clip>
  <clip name="Slow Slower" extends="Punch" length="2" skin="long"/>
  <clip name="Still"/>
</rig>)";

class RigTest : public UIFixture {
 protected:
  RigTest() {
    // The overlay must come first, since the element built next loads its data from this path.
    Assets::Current().Overlay("Test/TestPress.xml", kPress);
    rig = Build("<rig data='Test/TestPress'/>").Get<Rig>();
    rig->eventRaised.Connect([this](std::string_view name) { heard.emplace_back(name); });
    rig->completed.Connect([this](std::string_view name) { heard.emplace_back(name); });
  }

  static void Pass(float seconds) { World::Current().Step(seconds); }

  // Compares by distance, because the rotations leave small rounding errors.
  void ExpectHandAt(Vec2 place) {
    const Vec2 hand = rig->BonePosition("hand").value();
    EXPECT_LT((hand - place).Length(), 0.01f) << hand.x << ", " << hand.y;
  }

  Handle<Rig> rig;
  std::vector<std::string> heard;
};

TEST_F(RigTest, OneLongFrameRaisesEveryEventInOrder) {
  rig->Play("Punch", /*loop=*/true);
  // Covers two whole rounds and 0.2 of a third, so the third Begin is heard but not its Hit, which
  // is due at 2.5.
  Pass(2.2f);
  EXPECT_THAT(heard, ElementsAre("Begin", "Hit", "Punch", "Begin", "Hit", "Punch", "Begin"));
}

TEST_F(RigTest, QueuedClipsFollowAndAClipOfNoLengthCompletesOnce) {
  rig->Play("Punch");
  rig->Queue("Slow", /*loop=*/false, /*delay=*/0.5f);
  rig->Queue("Still", /*loop=*/true);
  // Punch ends at 1 and the delay holds Slow back until 1.5. Its Hit is due at 2.5, just after
  // this pass ends.
  Pass(2.4f);
  EXPECT_THAT(heard, ElementsAre("Begin", "Hit", "Punch", "Begin"));
  Pass(5);
  // Still was queued as a loop but has no length; another pass must not complete it again.
  Pass(5);
  EXPECT_THAT(heard, ElementsAre("Begin", "Hit", "Punch", "Begin", "Hit", "Slow", "Still"));
  EXPECT_EQ(rig->CurrentClip(), "Still");
}

TEST_F(RigTest, AListenerMayDropTheDataInMidClip) {
  // Connected after the fixture's listener, so Begin is noted before the data goes. The same pass
  // would have reached Hit and the end of the clip, and must stop instead.
  rig->eventRaised.Connect([this] {
    RigData::Unload("Test/TestPress");
    rig->SetData(nullptr);
  });
  rig->Play("Punch");
  Pass(3);
  EXPECT_THAT(heard, ElementsAre("Begin"));
}

TEST_F(RigTest, BonesFollowClipSkinAndBothSpeeds) {
  rig->SetSpeed(0.5f);
  rig->SetTimeScale(4);
  rig->Play("Slower");
  Pass(0.5f);
  // Both speeds multiply: 0.5 * 4 * 0.5 s is 1 second of a clip of 2, half of the turn of 180
  // degrees. The arm at (10, 0) thus points straight up, with the hand 20 + 5 away from it.
  ExpectHandAt({10, 25});
  rig->Clear();
  Pass(1);
  // Clear ends the clip but leaves the bones where they were; only the setup pose undoes clip and
  // skin.
  ExpectHandAt({10, 25});
  rig->SetToSetupPose();
  ExpectHandAt({30, 0});
  EXPECT_FALSE(rig->BonePosition("foot"));
}

TEST_F(RigTest, ARigExtendsAnother) {
  Assets::Current().Overlay("Test/Tall.xml", R"(<rig extends="Test/TestPress" skin="long">
      <bone name="arm" scale="2"/>
      <clip name="Punch" extends="Punch"><move target="arm" keys="0: 0 0 | 1: 0 7 step"/></clip></rig>)");
  rig->SetData(RigData::Load("Test/Tall"));
  rig->Play("Punch");
  Pass(0.5f);
  // The scale doubles the arm's reach to 2 * (20 + 5) = 50, and the inherited turn is at 90
  // degrees. The step key holds the move at 0 until its time has come.
  ExpectHandAt({10, 50});
  Pass(1);
  // At the end the arm points left, 10 - 50 = -40, and the move has jumped to 7.
  ExpectHandAt({-40, 7});
}

TEST_F(RigTest, AFaultyFileIsReportedOnceWithItsLine) {
  const char* faults[] = {"<bone name='a'/>",
                          "<wing/>",
                          "<bone pso='1 2'/>",
                          "<bone pos='1 x'/>",
                          "<part picture='NoSuchPicture'/>",
                          "<clip name='c' extends='b'/>",
                          "<clip name='c' skin='b'/>",
                          "<clip><fade target='b' keys='0: 1'/></clip>",
                          "<clip><fade target='a' keys='1: 1 | 0: 0'/></clip>",
                          "<clip><fade target='a' keys='0: 1 wobble'/></clip>",
                          "<clip><fade target='a' keys='0:'/></clip>",
                          "<bone></part>"};
  for (const char* fault : faults) {
    const std::string path = fmt::format("Test/Faulty{}", Assets::Current().MissingCount());
    Assets::Current().Overlay(path + ".xml",
                              fmt::format("<rig><bone name='a'/>\n{}\n</rig>", fault));
    EXPECT_FALSE(RigData::Load(path));
    // The second load must fail as well, but without a second error.
    EXPECT_FALSE(RigData::Load(path));
    // Taking the errors out leaves the list empty for the next fault.
    EXPECT_THAT(std::exchange(log.errors, {}),
                ElementsAre(testing::AllOf(HasSubstr(path), HasSubstr("line 2"))))
        << fault;
  }

  Assets::Current().Overlay("Test/Circle.xml", "<rig extends='Test/Circle'/>");
  // A file that extends itself must end in one error, not in endless loading.
  EXPECT_FALSE(RigData::Load("Test/Circle"));
  EXPECT_EQ(std::exchange(log.errors, {}).size(), 1);
}

TEST_F(RigTest, EveryShippedRigLoads) {
  const auto files = Assets::Current().List("Spine", ".xml");
  // With no files the loop below would pass without testing anything.
  EXPECT_FALSE(files.empty());
  for (const std::string& file : files)
    EXPECT_TRUE(RigData::Load(Assets::ResourcePath(file))) << file;
}

}  // namespace
}  // namespace cw

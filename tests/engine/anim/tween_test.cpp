/*
 * Checks what moves objects over time: easing curves, tweens, free motions, animators and
 * particles. Apart from the curves, each test builds objects from markup or code, steps the
 * fixture's world by frames of 1/30 second and reads the objects' state. Several tests start or
 * stop motions from within a completion, which the engine must bear while it is still updating
 * them.
 */
#include <gmock/gmock.h>

#include "engine/anim/animator.h"
#include "engine/anim/motion.h"
#include "engine/anim/particles.h"
#include "engine/anim/tweens.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using TweenTest = UIFixture;

TEST(Ease, GivesKnownValues) {
  // The table fixes behaviour outside the plain range too: linear stops at 1 for t = 1.5, while
  // inQuad runs on to 2.25. The expo curves miss their ends by 1/1024, and names are read in any
  // case.
  const struct {
    const char* name;
    float t;
    float value;
  } cases[] = {{"linear", 1.5f, 1},
               {"inQuad", 1.5f, 2.25f},
               {"outQuad", 0.5f, 0.75f},
               {"inOutCubic", 0.75f, 0.9375f},
               {"inExpo", 0, 1 / 1024.f},
               {"outExpo", 1, 1023 / 1024.f},
               {"outCirc", 0.4f, 0.8f},
               {"OUTBACK", 0.5f, 1.0876975f},
               {"inOutBack", 0.25f, -0.0996818f},
               {"outBounce", 0.5f, 0.765625f},
               {"outElastic", 0.15f, 1.3535534f},
               {"inOutElastic", 0.575f, 1.1767767f},
               {"spring", 1, 1}};
  for (const auto& [name, t, value] : cases) {
    EXPECT_NEAR(Eased(ParseEase(name).value(), t), value, 1e-5) << name;
  }
  EXPECT_FALSE(ParseEase("wobble"));
}

TEST_F(TweenTest, EachModeTakesItsOwnWayAfterTheDelay) {
  const std::pair<const char*, float> cases[] = {
      {"once", 30}, {"loop", 6}, {"ping-pong", 24}, {"pulse", 0}};
  for (const auto& [mode, x] : cases) {
    const Object& object = Build(fmt::format(
        "<group><positionTween by='30 0' delay='0.5' ease='linear' mode='{}'/></group>", mode));
    // The delay of 0.5 s lasts 15 frames, so nothing may have moved after 14.
    Step(14);
    EXPECT_EQ(object.LocalPosition().x, 0);
    Step(37);
    // 51 frames less the 15 of the delay are 1.2 s. With a round of 1 s, loop is at 0.2 * 30 = 6
    // and ping-pong, on its way back, at 0.8 * 30 = 24; once stays at its end and pulse is back at
    // its start.
    EXPECT_NEAR(object.LocalPosition().x, x, 0.01) << mode;
  }
}

TEST_F(TweenTest, ARestartKeepsTheListenersButANewMotionDropsThem) {
  Object& object = Build("<group/>");
  int finishes = 0;
  auto& tween = AlphaTween::Begin(object, 0.1f, 0, Ease::OutExpo, [&] { ++finishes; });
  // The tween must run although game time stands still.
  Time::SetScale(0);
  Step(5);
  // The target is reached exactly, even though the OutExpo curve itself gives only 1023/1024 at
  // its end.
  EXPECT_EQ(object.Alpha(), 0);
  tween.PlayReverse();
  Step(5);
  EXPECT_EQ(object.Alpha(), 1);
  tween.Restart();
  tween.Finish();
  // One finish each for the first run, the reverse and the forced Finish: the callback outlives a
  // restart.
  EXPECT_EQ(finishes, 3);

  tween.Restart();
  // Begin takes over the object's existing tween, still running here, and drops its callback, so
  // the count stays at 3.
  EXPECT_EQ(&AlphaTween::Begin(object, 0.1f, 0.5f), &tween);
  Step(5);
  EXPECT_EQ(finishes, 3);
}

TEST_F(TweenTest, ACompletionMayStartTheNextMotion) {
  Object& object = Build("<group/>");
  PositionTween::Begin(object, 0.1f, {10, 0}, Ease::Linear, [&] {
    PositionTween::Begin(object, 0.1f, {10, 10});
  });
  Motion::ScaleTo(object, 0.1f, {2, 2}, Ease::OutBack, [&] {
    // StopAll must come before the new ScaleTo, which it would otherwise stop too. It also ends
    // the motion of 0.2 s below, whose completion must then not be called.
    Motion::StopAll(object);
    Motion::ScaleTo(object, 0.1f, {3, 3}, Ease::Linear);
  });
  Motion::Run(
      object, 0.2f, Ease::Linear, [](float) {}, [] { FAIL() << "was stopped"; });
  Step(10);
  EXPECT_EQ(object.LocalPosition(), (Vec2{10, 10}));
  EXPECT_EQ(object.LocalScale(), (Vec2{3, 3}));
}

TEST_F(TweenTest, AnAnimatorFollowsTriggersAndPutsBackWhatAStateMoved) {
  auto& animator = *Build(R"(<group><group name="Lid" y="5"/>
      <animator start="Closed">
        <state name="Closed"/>
        <state name="Opening" trigger="OpenBox" next="Open">
          <move target="Lid" keys="0: 0 0 | 1: 0 30 linear"/><event name="Creak" time="0.2"/>
        </state>
        <state name="Open"><rotate target="Lid" keys="0: 70"/></state>
      </animator></group>)")
                        .Get<Animator>();
  std::vector<std::string> events;
  animator.eventRaised.Connect([&](std::string_view name) { events.emplace_back(name); });
  animator.SetTrigger("OpenBox");
  // Withdraws the trigger before a step could act on it, so the state stays Closed.
  animator.ResetTrigger("OpenBox");
  Step();
  EXPECT_EQ(animator.CurrentState(), "Closed");

  animator.SetTrigger("OpenBox");
  Step(15);
  // Half of the move of 30 is added to the lid's own y of 5, giving 20.
  EXPECT_NEAR(Named("Lid").LocalPosition().y, 20, 0.01);
  Step(20);
  // After 35 frames Opening has passed on to Open, which does not move the lid, so y returns to 5.
  EXPECT_EQ(Named("Lid").LocalPosition().y, 5);
  EXPECT_EQ(Named("Lid").Rotation(), 70);
  EXPECT_THAT(events, testing::ElementsAre("Creak"));
}

TEST_F(TweenTest, ParticlesStopOnlyAfterTheLastOfTheInnerEmittersHasDied) {
  auto& outer = *Build(R"(<particles picture="Fx_Dot" burst="3" life="0.1">
      <particles name="inner" picture="Fx_Dot" rate="30" loop="true" life="1"/></particles>)")
                     .Get<Particles>();
  int stops = 0;
  outer.stopped.Connect([&] { ++stops; });
  // Draws from a copy of the generator, which tells the next value without using it up.
  const float nextDraw = Random(host->random).Value();
  Step(90);
  // At 30 a second and a life of 1 second, about 30 particles are alive at any time once the first
  // have died.
  EXPECT_NEAR(Named<Particles>("inner").Count(), 30, 2);
  outer.Stop();
  // 25 frames are less than the life of 1 second, so the last inner particles still hold the
  // signal back; 20 more outlast them.
  Step(25);
  EXPECT_EQ(stops, 0);
  Step(20);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(host->random.Value(), nextDraw) << "effects must not use up the game's chance";
}

}  // namespace
}  // namespace cw

/*
 * Plays effects in a scene that is stepped frame by frame and checks when they end, how often they
 * report it and whether pooled ones are reused. Thirty frames make a second in the numbers used
 * here. The gain label is not left to move by itself: `Drive` updates it with the camera after
 * each step, in place of its owner, and stops once the label goes inactive.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/const_string.h"
#include "engine/anim/particles.h"
#include "engine/scene/camera.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "support/ui_fixture.h"
#include "ui/effects/add_speed_obj.h"
#include "ui/effects/fx_manager.h"
#include "ui/effects/get_point_effect.h"
#include "ui/effects/particle_system_callback.h"
#include "ui/effects/tween_object_currency.h"
#include "ui/effects/tween_progress_bar.h"

namespace cw {
namespace {

class EffectsTest : public UIFixture {
 protected:
  /// As the label's owner does.
  void Drive(GetPointEffect& label, int frames) {
    for (int i = 0; i < frames && label.Owner().IsActiveSelf(); ++i) {
      Step();
      label.UpdatePositions(camera);
      label.UpdateMoving(Time::Delta());
    }
  }

  FXManager& effects = *Instantiate<FXManager>(FXManager::kTemplate);
  Camera& camera = Object::Create("Camera").Add<Camera>();
};

TEST_F(EffectsTest, EveryPooledEffectEndsAndIsReused) {
  for (const char* path : {ConstString::StrFXEndCurrencyMove, ConstString::StrFXCreateMachine,
                           ConstString::StrFXSlotCreate, ConstString::StrFXUpgradeThumbEffect}) {
    SCOPED_TRACE(path);
    auto* first = effects.Play(&root, path, {});
    Step(2);
    EXPECT_GT(first->Owner().Get<Particles>()->Count(), 0);
    auto* second = effects.Play(nullptr, path, {});
    EXPECT_NE(first, second);
    Step(60);
    EXPECT_EQ(first->Owner().Parent(), &effects.Owner());
    // A set of the two pointers also fails if the pool hands out one effect twice.
    EXPECT_THAT((std::set{effects.Play(nullptr, path, {}), effects.Play(nullptr, path, {})}),
                testing::UnorderedElementsAre(first, second));
  }
}

TEST_F(EffectsTest, AnEffectEndedEarlyIsPooledOnce) {
  auto* effect = effects.Play(nullptr, ConstString::StrFXSlotCreate, {});
  Step(2);
  effects.EndFx(ConstString::StrFXSlotCreate, *effect);
  // Sixty frames go beyond the effect's own end; had that pooled it again, both calls below would
  // return the same object.
  Step(60);
  EXPECT_EQ(effects.Play(nullptr, ConstString::StrFXSlotCreate, {}), effect);
  EXPECT_NE(effects.Play(nullptr, ConstString::StrFXSlotCreate, {}), effect);
}

TEST_F(EffectsTest, TheShineTakesTwentyFiveStepsASecond) {
  std::set<float> locations;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    locations.insert(Shine::Current().location);
  }
  // A second has 30 frames but 25 steps, so five frames repeat a location; the steps of 0.04 run
  // from 0 to 24 / 25 = 0.96.
  EXPECT_EQ(locations.size(), 25);
  EXPECT_FLOAT_EQ(*locations.rbegin(), 0.96f);
}

TEST_F(EffectsTest, ACoinFliesToItsCounterAndBurstsThereOnce) {
  const Vec2 counter{0.2f, 0.9f};
  auto* coin = Instantiate<TweenObjectCurrency>(TweenObjectCurrency::kTemplate, &Build("<panel/>"));
  int arrivals = 0;
  coin->onEventEndMove.Connect([&] { ++arrivals; });
  coin->ShowSprtieObject("Icon_Money", {0, 0}, counter, 1);
  Step(17);
  EXPECT_EQ(arrivals, 0);
  // Stops at the frame of arrival, so that the burst is looked up while it is still there.
  for (int frame = 0; frame < 14 && arrivals == 0; ++frame) Step();
  EXPECT_LT((Named("Fx_GetMoney").WorldPosition() - counter).Length(), 1e-4f);
  Step(60);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(EffectsTest, AGainLabelFollowsTheFloorAndEndsByItself) {
  auto& label = *Instantiate<GetPointEffect>(GetPointEffect::kTemplate, &root);
  int returns = 0;
  int extraCalls = 0;
  label.OnEventEndEffect.Connect([&] { ++returns; });
  label.ShowSpeedup({1, 0}, camera);
  label.onShowingEnd.Connect([&] { ++extraCalls; });
  camera.Owner().SetLocalPosition({3, 0});
  Drive(label, 1);
  // The camera moved 3 to the right, so the point at 1 lies 2 to its left, at 100 UI units each.
  EXPECT_NEAR(label.Owner().LocalPosition().x, -200, 0.1);
  Drive(label, 40);

  label.ShowCoinAmount("1.2A", "Icon_Money", "[FFFFFF]", {}, camera);
  EXPECT_EQ(Named<Label>("LabelCount").Text(), "[FFFFFF]1.2A");
  Drive(label, 25);
  EXPECT_EQ(returns, 1);
  Drive(label, 15);
  EXPECT_EQ(returns, 2);
  // `onShowingEnd` serves one showing: the second end does not call the handler again, while
  // `OnEventEndEffect` keeps its own.
  EXPECT_EQ(extraCalls, 1);
}

TEST_F(EffectsTest, ASpeedLabelRisesAsFarOnTheFloorAsInTheUI) {
  for (Object* parent : {&root, &Object::Create("Floor")}) {
    auto& label = *Instantiate<addSpeedObj>(addSpeedObj::kTemplate, parent);
    int finishes = 0;
    label.setCallback([&](Object&) { ++finishes; });
    label.Show(1.5f);
    EXPECT_EQ(label.Owner().Get<Label>()->Text(), "-1.50s");
    Step(30);
    EXPECT_EQ(finishes, 1);
    // Measured on the screen, so that a parent in the UI and one on the floor can share the
    // expected 70.
    EXPECT_NEAR(label.Owner().ScreenPosition().y - parent->ScreenPosition().y, 70, 0.5);
  }
}

TEST_F(EffectsTest, ABarTweenOfNoLengthEndsAtOnce) {
  auto& bar = *Build("<bar/>").Get<ProgressBar>();
  EXPECT_FALSE(TweenProgressBar::Begin(bar, 0, 0.2f, 0.7f).IsPlaying());
  EXPECT_FLOAT_EQ(bar.Value(), 0.7f);
  TweenProgressBar::Begin(bar, 1, 0.2f, 0.6f);
  Step(15);
  // Fifteen frames are half of the second, and halfway from 0.2 to 0.6 is 0.4.
  EXPECT_NEAR(bar.Value(), 0.4f, 1e-4);
}

}  // namespace
}  // namespace cw

/*
 * Drives sprites, bars, sliders, toggles and text fields through the UI fixture with taps, drags
 * and typed text, then compares their values with what they show. Points are offsets from the
 * middle of the screen, where the built control stands.
 */
#include <cmath>

#include "engine/widgets/slider.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using ControlsTest = UIFixture;

TEST_F(ControlsTest, SpriteFollowsItsPicturesOnlyWithoutASizeOfItsOwn) {
  Build(
      R"(<group><sprite name="free" picture="Ui_Lock"/><sprite name="boxed" size="20"/></group>)");
  for (const char* name : {"free", "boxed"}) Named<Sprite>(name).SetPicture("Ui_Hand");
  EXPECT_EQ(Named("free").Size(), Picture::Load("Ui_Hand")->Size());
  EXPECT_EQ(Named("boxed").Size(), (Vec2{20, 20}));
}

TEST_F(ControlsTest, BarClampsStepsAndReportsOnlyChanges) {
  auto& bar = *Build(R"(<bar steps="5"/>)").Get<ProgressBar>();
  int changes = 0;
  bar.onChange.Connect([&] { ++changes; });
  // Five steps mean the values 0, 0.25, 0.5, 0.75 and 1. So 0.2 rounds to the 0.25 already shown,
  // and -1 to the 0 left by NAN; neither counts as a change.
  const std::pair<float, float> cases[] = {{0.3f, 0.25f}, {0.2f, 0.25f}, {7, 1}, {NAN, 0}, {-1, 0}};
  for (const auto& [given, shown] : cases) {
    bar.SetValue(given);
    EXPECT_EQ(bar.Value(), shown) << given;
    EXPECT_EQ(bar.Foreground().FillAmount(), shown) << given;
  }
  EXPECT_EQ(changes, 3);
}

TEST_F(ControlsTest, SliderFollowsTheFingerBeyondItsTrack) {
  auto& slider = *Build(R"(<slider size="206 32"/>)").Get<Slider>();
  Tap({-50, 0});
  // The thumb travels 200 of the 206 units, from -100 to 100, so -50 lies a quarter of the way.
  EXPECT_NEAR(slider.Value(), 0.25f, 0.001f);
  Slide({0, 0}, {300, 200});
  EXPECT_EQ(slider.Value(), 1);
  EXPECT_EQ(Named("Thumb").LocalPosition(), (Vec2{100, 0}));
}

TEST_F(ControlsTest, ToggleFlipsOnATap) {
  auto& toggle = *Build(R"(<toggle style="check" value="true"/>)").Get<Toggle>();
  int changes = 0;
  toggle.onChange.Connect([&] { ++changes; });
  Tap({0, 0});
  EXPECT_FALSE(Named("Mark").IsActiveSelf());
  // The mark must follow a silent change too; only the signal is left out.
  toggle.SetValueSilently(true);
  EXPECT_TRUE(Named("Mark").IsActiveSelf());
  EXPECT_EQ(changes, 1);
}

TEST_F(ControlsTest, FieldEditsWholeCharactersWhileItHasTheKeyboard) {
  auto& field = *Build(R"(<field limit="3"/>)").Get<TextField>();
  int submits = 0;
  field.onSubmit.Connect([&] { ++submits; });
  // Nothing has the keyboard yet, so this x must not turn up in the text.
  Input::Current().Type("x");
  Tap({0, 0});
  // The first backspace finds an empty field. Three characters then reach the limit, "long" is
  // refused, the next backspace removes the whole of 糕, b takes its place, and the line break
  // submits.
  Input::Current().Type("\ba蛋糕long\bb\nc");
  Step();
  EXPECT_EQ(field.Text(), "a蛋b");
  EXPECT_EQ(submits, 1);

  Tap({0, 0});
  Tap({0, 300});
  EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace cw

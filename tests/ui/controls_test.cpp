/*
 * Drives controls through simulated touches and screen changes and checks what they report, how
 * they look and where they move. The safe area tests build a group with one top and one bottom
 * widget, let it run a frame and compare heights measured from the middle of the screen. A `Rect`
 * is written here as its lower left and upper right corners, and a screen 1080 pixels wide is
 * scaled to 750 units.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>
#include <string_view>

#include "engine/base/screen.h"
#include "support/ui_fixture.h"
#include "ui/controls/long_clicker.h"
#include "ui/controls/popup_base_tap_button.h"
#include "ui/controls/ui_safe_area_offset_controller.h"
#include "ui/property_notification.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ControlsTest = UIFixture;

TEST_F(ControlsTest, ATabReportsEveryClickButNoPressThatSlidesOff) {
  auto& tab = *Instantiate<PopupBaseTapButton>(PopupBaseTapButton::kTemplate, &root);
  std::vector<int> reports;
  tab.Init(
      2, [&](int number) { reports.push_back(number); }, "popup_notice_title", "tap_icon_300");
  tab.DeactivateTap();
  Slide({}, {0, 300});
  Release({0, 300});
  // Checked before the taps, since they select the tab and change the sprite.
  EXPECT_EQ(tab.TapButton().NormalSprite(), "Btn_Upgrade_3");

  Tap({});
  Tap({});
  EXPECT_THAT(reports, ElementsAre(2, 2));
  EXPECT_EQ(tab.State(), PopupBaseTapButton::TapState::Selected);
  EXPECT_EQ(tab.TapButton().NormalSprite(), "Btn_Upgrade_4");
}

TEST_F(ControlsTest, ALongClickIsHeldStillForHalfASecond) {
  // Forty frames with a slide of 10 count as one long click, not as one for each further update;
  // 12 frames are too short, and a slide of 60 is too far.
  const struct {
    int frames;
    float slide;
    int clicks;
  } cases[] = {{40, 10, 1}, {12, 0, 0}, {40, 60, 0}};
  for (const auto& [frames, slide, expected] : cases) {
    LongClicker clicker(true);
    int clicks = 0;
    clicker.onLongClickHandler = [&] { ++clicks; };
    Press({});
    clicker.OnPress(true);
    for (int frame = 0; frame < frames; ++frame) {
      Move({slide, 0});
      clicker.UpdateLongClick();
    }
    Release({});
    clicker.OnPress(false);
    EXPECT_EQ(clicks, expected) << frames << " frames, " << slide << " px";
    // The flag is read after the release, which must not clear it.
    EXPECT_EQ(clicker.is_long_click_handled(), expected == 1);
  }
}

TEST_F(ControlsTest, WidgetsMoveOntoTheEdgesOfTheSafeArea) {
  // The screen is 1334 high. The safe top of 1234 lies 567 above the middle, and 43 more gives
  // 610; the safe bottom of 30 lies 637 below the middle, 30 above the widget's -667.
  Screen::Current().SetSafeArea({{0, 30}, {750, 1234}});
  const auto& controller = *Build(R"(<group component="UISafeAreaOffsetController" safe-area="true">
      <group ref="safeTop" x="5" y="600"/><group ref="safeBottom" y="-667"/></group>)")
                                .Get<UISafeAreaOffsetController>();
  Step();
  EXPECT_TRUE(controller.IsOffsetOn());
  EXPECT_EQ(Named("safeTop").LocalPosition(), (Vec2{5, 610}));
  EXPECT_THAT(controller.TopDifferences(), ElementsAre(10));
  EXPECT_THAT(controller.BottomDifferences(), ElementsAre(30));
}

class SafeAreaTest : public ControlsTest {
 protected:
  const UISafeAreaOffsetController& Start(std::string_view flags = "") {
    built = &Build(fmt::format(R"(<group component="UISafeAreaOffsetController" safe-area="true" {}>
            <group ref="safeTop" x="5" y="700"/><group ref="safeBottom" y="-600"/></group>)",
                               flags));
    Step();
    return *built->Get<UISafeAreaOffsetController>();
  }
  // Looks below `built`, as a test that calls `Start` repeatedly builds several widgets of this
  // name.
  float TopY() const { return built->FindChild("safeTop")->LocalPosition().y; }
  float BottomY() const { return built->FindChild("safeBottom")->LocalPosition().y; }

  Handle<Object> built;
};

// A phone of 1080 by 2340 pixels that loses 126 of them to a notch at the top.
TEST_F(SafeAreaTest, ANotchedTallScreenPutsTheTopWidgetsBelowTheNotch) {
  // The factor 750 / 1080 makes the screen 1625 units high, so its edges lie at 812.5 and -812.5.
  // The notch takes 87.5 units: 812.5 - 87.5 + 43 = 768.
  Screen::Current().Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  const auto& controller = Start();
  EXPECT_TRUE(controller.IsOffsetOn());
  EXPECT_EQ(built->FindChild("safeTop")->LocalPosition(), (Vec2{5, 768}));
  EXPECT_EQ(BottomY(), -812.5f);
  EXPECT_THAT(controller.TopDifferences(), ElementsAre(68));
  EXPECT_THAT(controller.BottomDifferences(), ElementsAre(-212.5f));
}

TEST_F(SafeAreaTest, AWholeScreenIsAppliedUnlessTurnedOffForANotch) {
  struct Case {
    Rect safe;
    const char* flags;
    bool applied;
  };
  for (const auto& [safe, flags, applied] : {
           Case{{{0, 0}, {1080, 2340}}, "", true},
           Case{{{0, 0}, {1080, 2340}}, R"(manual-offset="true")", true},
           Case{{{0, 0}, {1080, 2214}}, R"(manual-offset="true")", false},
       }) {
    SCOPED_TRACE(flags);
    Screen::Current().Fit({1080, 2340}, safe);
    const auto& controller = Start(flags);
    EXPECT_EQ(controller.IsOffsetOn(), applied);
    EXPECT_EQ(TopY(), applied ? 812.5f + 43 : 700);
    EXPECT_EQ(BottomY(), applied ? -812.5f : -600);
  }
}

TEST_F(SafeAreaTest, ANonsensicalSafeAreaOrNoFlagMovesNothing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Orderings with NaN are false, so a check that only looked for values out of range would let
  // the last two through.
  for (const Rect safe : {Rect{{-1, 0}, {750, 1334}}, Rect{{0, 0}, {750, 0}},
                          Rect{{nan, 0}, {750, 1334}}, Rect{{0, 0}, {750, nan}}}) {
    Screen::Current().SetSafeArea(safe);
    const auto& controller = Start();
    EXPECT_FALSE(controller.IsOffsetOn());
    EXPECT_EQ(TopY(), 700);
    EXPECT_THAT(controller.TopDifferences(), IsEmpty());
  }
  Screen::Current().SetSafeArea({{0, 0}, {750, 1334}});
  const auto& off = Start(R"(safe-area="false")");
  EXPECT_FALSE(off.IsOffsetOn());
  EXPECT_EQ(TopY(), 700);
}

TEST_F(SafeAreaTest, AResizedWindowPlacesTheWidgetsAnewFromWhereTheyStarted) {
  const auto& controller = Start();
  EXPECT_EQ(TopY(), 667 + 43);
  // Resizing alone moves the widgets, without a further step. The difference is 68 from the
  // starting height of 700, not 58 from the 710 reached before.
  Screen::Current().Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  EXPECT_EQ(TopY(), 768);
  EXPECT_EQ(BottomY(), -812.5f);
  EXPECT_THAT(controller.TopDifferences(), ElementsAre(68));
  Screen::Current().Fit(Screen::kDesignSize);
  EXPECT_EQ(TopY(), 667 + 43);
  EXPECT_THAT(controller.TopDifferences(), ElementsAre(10));
}

TEST_F(ControlsTest, AListenerThatLeavesDuringANotificationSkipsNobody) {
  PropertyNotification<int> seconds;
  std::vector<int> heard;
  seconds.Changed.Connect(&root, [&] { seconds.Changed.Disconnect(&root); });
  seconds.Changed.Connect([&](int value) { heard.push_back(value); });
  seconds.SetValue(7);
  // An unchanged value is announced as well, hence the second 7.
  seconds.SetValue(7);
  EXPECT_THAT(heard, ElementsAre(7, 7));
}

}  // namespace
}  // namespace cw

#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "support/ui_fixture.h"
#include "ui/controls/long_clicker.h"
#include "ui/controls/popup_base_tap_button.h"
#include "ui/controls/ui_safe_area_offset_controller.h"
#include "ui/property_notification.h"

namespace cw {
namespace {

using testing::ElementsAre;
using ControlsTest = UIFixture;

TEST_F(ControlsTest, ATabReportsEveryClickButNoPressThatSlidesOff) {
  auto& tab = *Instantiate<PopupBaseTapButton>(PopupBaseTapButton::kTemplate, &root);
  std::vector<int> reports;
  tab.Init(
      2, [&](int number) { reports.push_back(number); }, "popup_notice_title", "tap_icon_300");
  tab.DeactivateTap();
  Slide({}, {0, 300});
  Release({0, 300});
  EXPECT_EQ(tab.TapButton().NormalSprite(), "Btn_Upgrade_3");

  Tap({});
  Tap({});
  EXPECT_THAT(reports, ElementsAre(2, 2));
  EXPECT_EQ(tab.State(), PopupBaseTapButton::TapState::Selected);
  EXPECT_EQ(tab.TapButton().NormalSprite(), "Btn_Upgrade_4");
}

TEST_F(ControlsTest, ALongClickIsHeldStillForHalfASecond) {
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
    EXPECT_EQ(clicker.is_long_click_handled(), expected == 1);
  }
}

TEST_F(ControlsTest, WidgetsMoveOntoTheEdgesOfTheSafeArea) {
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

TEST_F(ControlsTest, AListenerThatLeavesDuringANotificationSkipsNobody) {
  PropertyNotification<int> seconds;
  std::vector<int> heard;
  seconds.Changed.Connect(&root, [&] { seconds.Changed.Disconnect(&root); });
  seconds.Changed.Connect([&](int value) { heard.push_back(value); });
  seconds.SetValue(7);
  seconds.SetValue(7);
  EXPECT_THAT(heard, ElementsAre(7, 7));
}

}  // namespace
}  // namespace cw

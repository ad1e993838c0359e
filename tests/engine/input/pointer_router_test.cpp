/*
 * Plays touches and mouse moves on two buttons and compares the signals they send, in order, with
 * an expected string. Presses go through the input and reach a button by way of PointerRouter as
 * frames are stepped, so animation and repeats move only with those steps. The tests centre on
 * what may change between press and release: the pointer, the button's state, or what lies over
 * it.
 */
#include "engine/input/pointer_router.h"

#include <string>

#include "engine/base/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/sprite.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

class PointerRouterTest : public UIFixture {
 protected:
  // Points are measured from the middle of the screen, where "a" reaches 100 to each side and 50
  // up and down; "b" lies 300 above it. A press on "b" is heard as "other".
  PointerRouterTest() {
    Build(R"(<group><button name="a" size="200 100"/><button name="b" y="300"/></group>)");
    Button& a = Named<Button>("a");
    a.onPress.Connect([this] { heard += "press "; });
    a.onDragOut.Connect([this] { heard += "out "; });
    a.onRelease.Connect([this] { heard += "release "; });
    a.onClick.Connect([this] { heard += "click "; });
    a.onHover.Connect([this] { heard += "hover "; });
    a.onHoverOut.Connect([this] { heard += "unhover "; });
    Named<Button>("b").onPress.Connect([this] { heard += "other "; });
  }

  static bool IsOverUI() { return PointerRouter::Current().IsOverUI(); }

  std::string heard;
};

TEST_F(PointerRouterTest, TapAtTheEdgeClicksThoughTheButtonSinksAway) {
  // One unit inside the edge at 100. Below a scale of 0.95 the button's edge is under 95, so the
  // finger is now outside what is drawn, and the release must still click.
  Press({99, 0});
  Step(5);
  EXPECT_LT(Named("a").LocalScale().x, 0.95f);
  Release({99, 0});
  EXPECT_EQ(heard, "press release click ");
  Step(10);
  EXPECT_EQ(Named("a").LocalScale(), (Vec2{1, 1}));
}

TEST_F(PointerRouterTest, SlidingOffOrCancellingDoesNotClick) {
  // The slide ends on "b", which stays silent: the button that took the press also gets the
  // release, but no click.
  Slide({0, 0}, {0, 300});
  Release({0, 300});
  // Empties the record as it is read, so the second half starts afresh.
  EXPECT_EQ(std::exchange(heard, ""), "press out release ");

  Press({0, 0});
  Input::Current().CancelTouches();
  Step();
  EXPECT_EQ(heard, "press release ");
}

TEST_F(PointerRouterTest, ButtonCoveredDuringThePressDoesNotClick) {
  Press({0, 0});
  // Lays a cover over the buttons while "a" is held. The release still reaches "a", but it is no
  // longer on top and does not click.
  Build("<dim/>");
  Release({0, 0});
  EXPECT_EQ(heard, "press release ");
}

TEST_F(PointerRouterTest, SecondFingerPressesNothing) {
  Press({0, 0});
  // Finger 1 lands on "b" while finger 0 holds "a"; no "other" may be heard, then or after the
  // first lifts.
  Press({0, 300}, 1);
  Release({0, 0});
  Release({0, 300}, 1);
  EXPECT_EQ(heard, "press release click ");
}

TEST_F(PointerRouterTest, ReleaseIsOverTheUIEvenIfTheButtonIsGone) {
  // The button is destroyed inside its own release signal. That tap still counts as over the UI,
  // and the next one finds nothing there.
  Named<Button>("a").onRelease.Connect([this] { Named("a").DestroyNow(); });
  Tap({0, 0});
  EXPECT_TRUE(IsOverUI());
  Tap({0, 0});
  EXPECT_FALSE(IsOverUI());
}

TEST_F(PointerRouterTest, DisabledButtonIsGreyAndLetsTapsThrough) {
  Named("a").SetActive(false);
  // Disabled while inactive, so the grey must also be right once the object is active again.
  Named<Button>("a").SetEnabled(false);
  Named("a").SetActive(true);
  Tap({0, 0});
  EXPECT_FALSE(IsOverUI());
  EXPECT_TRUE(Named<Sprite>("a").IsGrey());

  Named<Button>("a").SetEnabled(true);
  Tap({0, 0});
  EXPECT_EQ(heard, "press release click ");
  EXPECT_FALSE(Named<Sprite>("a").IsGrey());
}

TEST_F(PointerRouterTest, HoldRepeatsUntilTheButtonIsDisabledAndIsStillReleased) {
  Button& button = Named<Button>("a");
  int repeats = 0;
  // Disables the button on the third repeat: 1 < 3 and 2 < 3 keep it enabled, 3 < 3 does not.
  button.onRepeat.Connect([&] { button.SetEnabled(++repeats < 3); });
  Press({0, 0});
  // A hold starts slowly: no repeat within 7 steps, the first by the 9th, and two more within the
  // next 8.
  Step(7);
  EXPECT_EQ(repeats, 0);
  Step(2);
  EXPECT_EQ(repeats, 1);
  Step(8);
  EXPECT_EQ(repeats, 3);

  // Enabling the button in the middle of a hold does not start the repeats again, even after 30
  // steps. Disabled once more, it still gets its release, but no click.
  button.SetEnabled(true);
  Step(30);
  button.SetEnabled(false);
  Release({0, 0});
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(heard, "press release ");
  EXPECT_TRUE(IsOverUI());
}

TEST_F(PointerRouterTest, MouseHoversInAndOut) {
  // The second point is still on "a", so hover is not heard twice; the third lies below both
  // buttons.
  for (const Vec2 point : {Vec2{0, 0}, Vec2{5, 5}, Vec2{0, -300}}) {
    Input::Current().Hover(point + Screen::Current().Size() / 2);
    Step();
  }
  EXPECT_EQ(heard, "hover unhover ");
}

}  // namespace
}  // namespace cw

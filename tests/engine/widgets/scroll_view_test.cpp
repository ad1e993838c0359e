/*
 * Drags, flings, wheel turns and springs a vertical list that holds a button and a horizontal
 * pager, and checks which view moves and where it comes to rest. A list position grows as the
 * content moves up, from 0 to the content's height less the window's.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/base/screen.h"
#include "engine/widgets/button.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

// Steps enough for a glide or a spring to come to rest.
constexpr int kLongEnough = 120;

/// A window 400 high onto a button, a pager of three pages and a tail: 1000 in all.
class ScrollViewTest : public UIFixture {
 protected:
  // The window covers y 200 to -200 around the middle of the screen, so at rest the button fills
  // the upper half and the pager the lower. The tests choose their starting points by this.
  ScrollViewTest() {
    Build(R"(
      <scroll name="list" size="300 400">
        <table columns="1" anchor="top" pivot="top">
          <button name="button" size="300 200"/>
          <scroll name="pager" axis="horizontal" page="300" size="300 200">
            <grid cell="300 200" anchor="left" pivot="left"><group/><group/><group/></grid>
          </scroll>
          <group name="tail" size="300 600"/>
        </table>
      </scroll>)");
    Named<Button>("button").onClick.Connect([this] { ++clicks; });
  }

  ScrollView& List() { return Named<ScrollView>("list"); }
  ScrollView& Pager() { return Named<ScrollView>("pager"); }

  int clicks = 0;
};

TEST_F(ScrollViewTest, DragFromAButtonScrollsAndGlidesInsteadOfClicking) {
  Slide({0, 50}, {0, 150});
  EXPECT_NEAR(List().Position().y, 100, 0.1f);
  Release({0, 150});
  Step(kLongEnough);
  // The finger moved the list by 100, and the glide after the release must add at least 80.
  EXPECT_GT(List().Position().y, 180);
  EXPECT_FALSE(List().IsMoving());
  EXPECT_EQ(clicks, 0);

  List().ResetPosition();
  // Five units are too few for a drag, so this press still clicks.
  Slide({0, 50}, {0, 55});
  Release({0, 55});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, ResistsAndReturnsBeyondItsEnds) {
  Slide({0, 150}, {0, 50});
  EXPECT_LT(List().Position().y, 0);
  // Past its end the list follows by less than half of the finger's 100.
  EXPECT_GT(List().Position().y, -50);
  Release({0, 50});
  Step(kLongEnough);
  EXPECT_EQ(List().Position().y, 0);

  List().SetDragAmount({0, 1});
  // 1000 of content less the 400 of the window.
  EXPECT_EQ(List().Position().y, 600);
  Named("tail").SetSize({300, 100});
  Step(kLongEnough);
  // With the tail at 100 the content is 500 high, so the furthest position drops to 100 and the
  // list has to come back to it.
  EXPECT_EQ(List().Position().y, 100);
}

TEST_F(ScrollViewTest, NestedViewsShareDragsByDirection) {
  Slide({50, -100}, {-30, -100}, 3);
  Release({-30, -100});
  Step(kLongEnough);
  EXPECT_EQ(Pager().Position().x, -300);
  // The drag of 80 is well under half a page of 300, yet it turns the page.
  EXPECT_EQ(Pager().Page(), 1);
  EXPECT_EQ(List().Position().y, 0);

  Slide({0, -150}, {0, -50});
  // This drag also begins on the pager, but being vertical it goes to the list.
  EXPECT_NEAR(List().Position().y, 100, 0.1f);
  EXPECT_EQ(Pager().Page(), 1);
}

TEST_F(ScrollViewTest, WheelBubblesPastThePager) {
  Input::Current().Hover(Screen::Current().Size() / 2 + Vec2{0, -100});
  Input::Current().TurnWheel(-2);
  Step(kLongEnough);
  // The pager under the pointer scrolls sideways only and passes the wheel on, and each of the two
  // notches moves the list by 120.
  EXPECT_EQ(List().Position().y, 240);
}

TEST_F(ScrollViewTest, SpringSettlesWithinTheLimitsUnlessThePlayerTakesOver) {
  int settled = 0;
  List().SpringTo({0, 5000}, 10, [&] { ++settled; });
  Step(kLongEnough);
  EXPECT_EQ(List().Position().y, 600);
  EXPECT_EQ(settled, 1);
  EXPECT_FALSE(List().Shows(Named("button")));

  List().SpringTo(List().PositionOf(Named("pager")), 10, [&] { ++settled; });
  Step(kLongEnough);
  EXPECT_NEAR(Named("pager").ScreenPosition().y, Screen::Current().Size().y / 2, 0.1f);

  List().SpringTo({0, 600}, 10, [&] { ++settled; });
  Slide({0, 0}, {0, -100});
  Release({0, -100});
  Step(kLongEnough);
  // The drag cancels the third spring, so its callback never runs.
  EXPECT_EQ(settled, 2);
}

}  // namespace
}  // namespace cw

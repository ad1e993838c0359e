/*
 * Places children by grid, table, fitted background and anchored edges, then changes something and
 * checks that the layout catches up by itself within a few steps. Positions are relative to the
 * parent's pivot, with y pointing up.
 */
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using LayoutTest = UIFixture;

TEST_F(LayoutTest, GridSkipsHiddenAndDoomedChildrenAndClosesGapsByItself) {
  Object& grid = Build(R"(
    <grid columns="2" cell="100 50" pivot="top" center-rows="true">
      <group name="a"/><group name="hidden" active="false"/><group name="b"/><group name="c"/>
    </grid>)");
  EXPECT_EQ(Named("b").LocalPosition(), (Vec2{50, -25}));
  // The hidden child takes no cell, so c is alone in the second row and is centred in it.
  EXPECT_EQ(Named("c").LocalPosition(), (Vec2{0, -75}));
  Step();

  int passes = 0;
  grid.Get<Grid>()->onReposition.Connect([&] { ++passes; });
  Named("a").Destroy();
  Step(3);
  EXPECT_EQ(Named("c").LocalPosition(), (Vec2{50, -25}));
  EXPECT_EQ(grid.Size(), (Vec2{200, 50}));
  // One destroyed child causes one new pass, even over three steps.
  EXPECT_EQ(passes, 1);
}

TEST_F(LayoutTest, TableFollowsANestedGridInTheSameFrame) {
  Build(R"(
    <table columns="1" spacing="10" pivot="top" align="left">
      <grid columns="1" cell="100 50"><group/><group name="extra" active="false"/></grid>
      <group name="foot" size="40 20" pivot="top-left"/>
    </table>)");
  // The visible cell is 50 high and the spacing adds 10. The second cell later adds another 50.
  EXPECT_EQ(Named("foot").LocalPosition(), (Vec2{-50, -60}));
  Step();
  Named("extra").SetActive(true);
  Step();
  EXPECT_EQ(Named("foot").LocalPosition(), (Vec2{-50, -110}));
}

TEST_F(LayoutTest, BackgroundFitsItsTextAndAnchoredEdgesFollow) {
  Object& plate = Build(R"(
    <group>
      <fit to="words" padding="20 10"/>
      <label ref="words" raw="Hi"/>
      <group name="strip" size="1 8"><edges left="5" right="-5" top="0"/></group>
    </group>)");
  Named<Label>("words").SetText("A longer text");
  Step(2);
  // The padding counts on both sides: twice 20 across and twice 10 down.
  EXPECT_EQ(plate.Size(), Named<Label>("words").PrintedSize() + (Vec2{40, 20}));
  EXPECT_NEAR(Named("strip").Size().x, plate.Size().x - 10, 0.01f);
  // The strip is 8 high and touches the top edge, so its middle lies 4 below it.
  EXPECT_NEAR(Named("strip").LocalPosition().y, plate.Size().y / 2 - 4, 0.01f);
}

}  // namespace
}  // namespace cw

/*
 * Checks a list that shows many items through a few reused slots. Fill builds a scroll view with a
 * model slot, creates the list on it and hands over the numbers from 0; the tests then scroll or
 * change the data and read back through Shown which numbers stand in the window. Slots are
 * refilled as part of the scrolling call itself, so most checks need no frame in between.
 */
#include "ui/lists/wrap_content.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

#include "engine/base/screen.h"
#include "engine/widgets/progress_bar.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

using testing::ElementsAre;

// Remembers the item last written into the slot; -1 means it has not been filled yet.
struct NumberSlot : Component {
  int number = -1;
};

CW_COMPONENT(NumberSlot);

class WrapContentTest : public UIFixture {
 protected:
  using List = WrapContent<int, NumberSlot>;

  /// A window of four items, and so seven slots.
  void Fill(int count, List::Direction direction = List::Direction::UpToDown) {
    // The window reaches 200 either way from its centre, so the first slot of 100 is centred at
    // 150, on the left for a row and at the top for a column.
    const bool isRow = direction == List::Direction::LeftToRight;
    Build(fmt::format(R"(<group>
        <group name="model" component="NumberSlot" size="100" active="false"/>
        <bar ref="bar"/>
        <scroll name="view" size="400" axis="{}" component="UIWrapContentScrollView" scroll-bar="bar">
          <group name="list" component="UICustomWrapContent" item-size="100" {}/>
        </scroll></group>)",
                      isRow ? "horizontal" : "vertical", isRow ? "x='-150'" : "y='150'"));
    list.Create(View(), Named<RecycledList>("list"), direction, Named("model"));
    std::vector<int> items(count);
    std::iota(items.begin(), items.end(), 0);
    list.Refresh(items, [](NumberSlot& slot, int item) { slot.number = item; });
    Step();
  }

  ScrollView& View() { return Named<ScrollView>("view"); }

  /// In reading order.
  std::vector<int> Shown() {
    // Sorting by x - y gives reading order for both directions: left before right, and upper
    // before lower as y grows upwards.
    std::map<float, int> byPlace;
    for (const auto* slot : Named("list").GetAllInChildren<NumberSlot>()) {
      const Vec2 place = slot->Owner().ScreenPosition() - Screen::Current().Size() / 2;
      // Slots in the window are centred 50 or 150 from the middle; the next ones, at 250, are left
      // out.
      if (place.Length() < 200) byPlace[place.x - place.y] = slot->number;
    }
    std::vector<int> numbers;
    for (const auto& [place, number] : byPlace) numbers.push_back(number);
    return numbers;
  }

  List list;
};

TEST_F(WrapContentTest, AFewSlotsShowAColumnToItsEndAcrossBigJumps) {
  Fill(100);
  EXPECT_EQ(Named("list").ChildCount(), 7);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));

  // A hundred items are 10000 long and the window takes 400, leaving 9600 to scroll. So 4800 is
  // half the way, and item 48 comes first.
  View().SetPosition({0, 4800});
  EXPECT_THAT(Shown(), ElementsAre(48, 49, 50, 51));
  EXPECT_FLOAT_EQ(Named<ProgressBar>("bar").Value(), 0.5f);

  View().SetDragAmount({0, 1});
  EXPECT_THAT(Shown(), ElementsAre(96, 97, 98, 99));
}

// Limits apply at the first and the last items, but not in the middle, where slots still have
// items to wrap to.
TEST_F(WrapContentTest, DraggingMeetsTheLimitsOnlyWhereASlotMeetsAnEndOfTheItems) {
  Fill(100);
  EXPECT_TRUE(View().RestrictsWithinBounds());
  View().SetPosition({0, 4800});
  EXPECT_FALSE(View().RestrictsWithinBounds());
  View().SetDragAmount({0, 1});
  EXPECT_TRUE(View().RestrictsWithinBounds());

  // A lone slot never wraps.
  list.Create(View(), Named<RecycledList>("list"), List::Direction::UpToDown, Named("model"), {},
              /*fixed_wrap_count=*/1);
  list.Refresh({7}, [](NumberSlot& slot, int item) { slot.number = item; });
  Step();
  EXPECT_THAT(Shown(), ElementsAre(7));
  EXPECT_TRUE(View().RestrictsWithinBounds());
}

TEST_F(WrapContentTest, SlotsInViewBeyondTheLastItemAreHiddenWithoutCulling) {
  Fill(10);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
  auto& column = Named<UICustomWrapContent>("list");
  // Culling is off, so it cannot be what hides the slots below.
  ASSERT_FALSE(column.cullContent);
  column.data_count = 2;
  // Indices run downwards in a column: two items are 0 and -1, so this goes together with the
  // count of 2.
  column.minIndex = -1;
  column.RefreshCurrent();
  EXPECT_THAT(Shown(), ElementsAre(0, 1));
}

TEST_F(WrapContentTest, RemovingAtTheEndOfARowScrollsBack) {
  Fill(20, List::Direction::LeftToRight);
  View().SetDragAmount({1, 0});
  EXPECT_THAT(Shown(), ElementsAre(16, 17, 18, 19));

  // Two of the four items in view disappear, so the row has to scroll back to fill the window, and
  // the frames that follow give it time.
  list.RemoveAll([](int item) { return item >= 18; });
  Step(60);
  EXPECT_THAT(Shown(), ElementsAre(13, 14, 15, 16));
}

TEST_F(WrapContentTest, SpareSlotsAreParkedAndComeBack) {
  Fill(3);
  // Seven slots for three items leave four parked under the dummy panel.
  EXPECT_EQ(list.dummyPanel().ChildCount(), 4);

  list.InsertData(-5, std::less());
  EXPECT_THAT(Shown(), ElementsAre(-5, 0, 1, 2));

  // Takes out 0 and 2. In C++ -5 % 2 is -1, so -5 stays along with 1, and five of the seven slots
  // are parked.
  list.RemoveAll([](int item) { return item % 2 == 0; });
  EXPECT_THAT(Shown(), ElementsAre(-5, 1));
  EXPECT_EQ(list.dummyPanel().ChildCount(), 5);
}

}  // namespace
}  // namespace cw

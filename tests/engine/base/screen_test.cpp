/*
 * Checks how a window's pixels become the screen's size in design units, and how the options for
 * size and safe area are read. Fit is the one entry: it sets pixels, size and safe area together
 * and then raises resized if something changed. The tests share the current Screen, which the
 * fixture ends after each one.
 */
#include "engine/base/screen.h"

#include <gmock/gmock.h>

#include "engine/base/per_run.h"
#include "engine/host/command_line.h"

namespace cw {
namespace {

class ScreenTest : public testing::Test {
 protected:
  // Ends the run, so that a size fitted in one test does not reach the next.
  ~ScreenTest() override { EndRun(); }

  Screen& screen = Screen::Current();
};

TEST_F(ScreenTest, ATallerScreenIsTheDesignWidthAndHigher) {
  struct Case {
    Vec2 pixels;
    Vec2 size;
  };
  // The width becomes 750 and the height follows: 2340 * 750 / 1080 = 1625. Half as many pixels of
  // the same shape give the same size.
  for (const auto& [pixels, size] : {
           Case{{750, 1334}, {750, 1334}},
           Case{{1080, 2340}, {750, 1625}},
           Case{{540, 1170}, {750, 1625}},
           Case{{750, 1500}, {750, 1500}},
       }) {
    screen.Fit(pixels);
    EXPECT_EQ(screen.Pixels(), pixels);
    EXPECT_EQ(screen.Size(), size) << pixels.x << "x" << pixels.y;
    // Without a second argument the safe area is the whole screen.
    EXPECT_EQ(screen.SafeArea(), (Rect{{}, pixels}));
  }
}

TEST_F(ScreenTest, AWiderScreenKeepsTheDesignShapeWithBandsBeside) {
  screen.Fit({1334, 1334});
  EXPECT_EQ(screen.Size(), Screen::kDesignSize);
  // The full height fits at scale 1, so 1334 - 750 = 584 pixels of the width go to the bands and
  // are not counted in Pixels.
  EXPECT_FLOAT_EQ(screen.Pixels().x, 750);
  EXPECT_FLOAT_EQ(screen.Pixels().y, 1334);
}

TEST_F(ScreenTest, TellsOfAChangeOnlyWhenThereIsOne) {
  int changes = 0;
  screen.resized.Connect([&changes] { ++changes; });
  screen.Fit(Screen::kDesignSize);
  // A new screen already has the design size.
  EXPECT_EQ(changes, 0);
  screen.Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(screen.SafeArea(), (Rect{{0, 0}, {1080, 2214}}));
  // The pixels stay the same, but the safe area grows back to the full screen, which counts as a
  // change.
  screen.Fit({1080, 2340});
  EXPECT_EQ(changes, 2);
}

TEST(ScreenOptions, ReadSizesAndRectangles) {
  EXPECT_EQ(ParsePixelSize("1080x2340"), (Vec2{1080, 2340}));
  for (const char* bad : {"", "1080", "1080x", "x2340", "0x100", "-5x100", "1080x2340x1", "ax2"}) {
    EXPECT_EQ(ParsePixelSize(bad), std::nullopt) << bad;
  }
  // The text gives corner, width and height, whereas Rect holds two corners: 126 + 2214 = 2340.
  EXPECT_EQ(ParsePixelRect("0,126,1080,2214"), (Rect{{0, 126}, {1080, 2340}}));
  for (const char* bad : {"", "0,0,1080", "0,0,1080,2214,1", "0,0,a,1"}) {
    EXPECT_EQ(ParsePixelRect(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace cw

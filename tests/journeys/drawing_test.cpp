#include <optional>
#include <string>

#include "drive/monkey.h"
#include "engine/base/screen.h"
#include "engine/host/window.h"
#include "engine/render/bitmap.h"
#include "support/journey.h"

namespace cw {
namespace {

/// Random play, drawn as the window draws it: each frame only where it may differ from the last.
class DrawingJourney : public Journey {
 protected:
  /// Runs frames, and checks that each one drawn that way is the frame drawn whole.
  void ExpectFramesWhole(int frames) {
    for (int i = 0; i < frames; ++i) {
      game->Step();
      ++drawn;
      const Bitmap& changed = game->DrawChanges(Window::kRasterSecondsInFrame);
      const Bitmap whole = game->DrawLastWhole();
      if (changed == whole) continue;
      changed.SavePng(testing::TempDir() + "changed.png");
      whole.SavePng(testing::TempDir() + "whole.png");
      FAIL() << "frame " << drawn << " differs from the same frame drawn whole; both are in "
             << testing::TempDir();
    }
  }

  /// With no limit on rasterising, the frame is also what a shot draws, which draws each drawable
  /// anew rather than put again what it drew in the frame before.
  void ExpectShotLikeFrame() {
    const Bitmap changed = game->DrawChanges(std::nullopt);
    EXPECT_TRUE(changed == game->Draw()) << "frame " << drawn << " differs from a shot";
  }

  /// Runs frames drawn with no limit, so that each puts again what did not change since the last,
  /// and checks each against a shot.
  void ExpectFramesLikeShots(int frames) {
    for (int i = 0; i < frames; ++i) {
      game->Step();
      ++drawn;
      ExpectShotLikeFrame();
    }
  }

  int drawn = 0;
};

TEST_F(DrawingJourney, EachFrameDrawnWhereItChangedIsTheWholeFrame) {
  Run("skip 12\n give 10100 100000000000000\n wait 1");
  ExpectFramesWhole(10);

  // The floor panned down and back, with its rigs and particles going on.
  Run("drag 375 900 375 300");
  ExpectFramesWhole(20);
  ExpectFramesLikeShots(10);
  Run("drag 375 300 375 1100");
  ExpectFramesWhole(20);

  // Windows opening and closing, with their tweens.
  Run("tap BtnShop");
  ExpectFramesWhole(15);
  Run("back");
  ExpectFramesWhole(15);
  // One whose buttons shine.
  Run("tap AdsX2Button");
  ExpectFramesLikeShots(15);
  ExpectFramesWhole(40);
  Run("back");
  ExpectFramesWhole(15);

  // Another language changes every text at once.
  Run("tap BtnOption\n wait 0.6\n tap btnLang\n wait 0.3\n tap langBtnGrid/zh");
  ExpectFramesWhole(5);
  Run("tap btnApply");
  ExpectFramesWhole(10);
  Run("back");
  ExpectFramesWhole(10);
  ExpectShotLikeFrame();

  // Another shape of screen, which re-fits everything, and back.
  Screen::Current().Fit({1080, 2340});
  ExpectFramesWhole(10);
  Screen::Current().Fit(Screen::kDesignSize);
  ExpectFramesWhole(10);

  // Random taps, drags, back keys and absences.
  Monkey monkey(*game);
  for (int input = 0; input < 40; ++input) {
    monkey.Play(1);
    ExpectFramesWhole(6);
    if (input % 8 == 0) ExpectFramesLikeShots(3);
  }
  DismissOffers();
}

}  // namespace
}  // namespace cw

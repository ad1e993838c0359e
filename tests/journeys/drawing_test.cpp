#include <optional>
#include <string>

#include "drive/monkey.h"
#include "engine/base/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_scene.h"
#include "support/journey.h"

namespace cw {
namespace {

/// Random play, drawn as the window draws it: each frame only where it may differ from the last.
class DrawingJourney : public Journey {
 protected:
  /// From here on every frame is drawn as the window draws it, those of each input too, and each
  /// is checked against the same frame drawn whole.
  void DrawEachFrame() {
    game->drawn.Connect([this](const Bitmap& frame) { ExpectWhole(frame); });
    game->SetRendering(true);
  }

  void ExpectWhole(const Bitmap& frame) {
    ++drawn;
    // The pictures of the first frame that differs are the ones worth keeping.
    if (HasFailure()) return;
    const Bitmap whole = game->DrawLastWhole();
    if (frame == whole) return;
    frame.SavePng(testing::TempDir() + "changed.png");
    whole.SavePng(testing::TempDir() + "whole.png");
    ADD_FAILURE() << "frame " << drawn << " differs from the same frame drawn whole; both are in "
                  << testing::TempDir();
  }

  /// Runs frames drawn with no limit on new pictures, so that each drawable whose drawing stays
  /// puts again what it drew in the frame before, and checks each against a drawing of every
  /// drawable anew, as a shot draws, made apart so that the next frame is still drawn in parts.
  void ExpectFramesLikeShots(int frames) {
    game->SetRendering(false);
    for (int i = 0; i < frames; ++i) {
      game->Step();
      ++drawn;
      const Bitmap& changed = game->DrawChanges(std::nullopt);
      Bitmap anew(changed.Width(), changed.Height());
      Canvas canvas(anew);
      DrawScene(canvas);
      EXPECT_TRUE(changed == anew) << "frame " << drawn << " differs from a shot";
      EXPECT_TRUE(changed == game->DrawLastWhole()) << "frame " << drawn << " drawn in parts";
    }
    game->SetRendering(true);
  }

  int drawn = 0;
};

TEST_F(DrawingJourney, EachFrameDrawnWhereItChangedIsTheWholeFrame) {
  Run("skip 12\n give 10100 100000000000000\n wait 1");
  DrawEachFrame();
  game->Step(10);

  // The floor panned down and back, with its rigs and particles going on.
  Run("drag 375 900 375 300\n wait 0.6");
  ExpectFramesLikeShots(10);
  Run("drag 375 300 375 1100\n wait 0.6");

  // Windows opening and closing, with their tweens.
  Run("tap BtnShop\n wait 0.5\n back\n wait 0.5");
  // One whose buttons shine.
  Run("tap AdsX2Button");
  ExpectFramesLikeShots(15);
  Run("wait 1.3\n back\n wait 0.5");

  // Another language changes every text at once.
  Run("tap BtnOption\n wait 0.6\n tap btnLang\n wait 0.3\n tap langBtnGrid/zh\n wait 0.2");
  Run("tap btnApply\n wait 0.3\n back\n wait 0.3");
  ExpectFramesLikeShots(1);

  // Another shape of screen, which re-fits everything, and back.
  Screen::Current().Fit({1080, 2340});
  game->Step(10);
  Screen::Current().Fit(Screen::kDesignSize);
  game->Step(10);

  // Random taps, drags, back keys and absences.
  Monkey monkey(*game);
  for (int input = 0; input < 40; ++input) {
    monkey.Play(1);
    game->Step(6);
    if (input % 8 == 0) ExpectFramesLikeShots(3);
  }
  DismissOffers();
  // The frames of every input and wait above were drawn and checked, not only the shots' few.
  EXPECT_GT(drawn, 500);
}

}  // namespace
}  // namespace cw

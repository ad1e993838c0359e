#include "engine/widgets/sprite.h"

#include <functional>
#include <vector>

#include "engine/base/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas.h"
#include "engine/render/frame_history.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

class SpriteTest : public UIFixture {};

/// Where and how the sprite is drawn in a frame.
struct Placing {
  Vec2 at = Screen::Current().Size() / 2;
  float alpha = 1;
};

void DrawAlone(Sprite& sprite, Canvas& canvas, const Placing& placing) {
  canvas.Clear(kBlack);
  sprite.Draw(canvas, {Affine::Translation(placing.at), placing.alpha});
}

/// The sprite drawn alone, as the window draws: only where it changed.
Bitmap DrawnAgain(Sprite& sprite, FrameHistory& history, const Placing& placing) {
  Bitmap frame(750, 1334);
  Canvas canvas(frame, history);
  DrawAlone(sprite, canvas, placing);
  canvas.Finish();
  return frame;
}

TEST_F(SpriteTest, APictureDrawnAgainShowsWhateverChangedSinceTheFrameBefore) {
  using Step = std::function<void(Sprite&, Placing&)>;
  struct Change {
    const char* what;
    Step make;
    /// Before the first frame, where the change would not show otherwise.
    Step prepare = [](Sprite&, Placing&) {};
  };
  const auto partFilled = [](Sprite& sprite, Placing&) { sprite.SetFillAmount(0.4f); };
  const auto wide = [](Sprite& sprite, Placing&) { sprite.Owner().SetSize(Vec2(90, 40)); };
  const std::vector<Change> changes{
      {"picture", [](Sprite& sprite, Placing&) { sprite.SetPicture("Ui_Lock"); }},
      {"place", [](Sprite&, Placing& placing) { placing.at.x += 7.5f; }},
      {"alpha", [](Sprite&, Placing& placing) { placing.alpha = 0.5f; }},
      {"tint", [](Sprite& sprite, Placing&) { sprite.SetTint(Color::FromRgb(0x00FF00)); }},
      {"grey", [](Sprite& sprite, Placing&) { sprite.SetGrey(true); }},
      {"size", wide},
      {"mode", [](Sprite& sprite, Placing&) { sprite.SetMode(Sprite::Mode::Stretch); }, wide},
      {"fill amount", partFilled},
      {"fill direction",
       [](Sprite& sprite, Placing&) { sprite.SetFillDirection(Sprite::Fill::Clockwise); },
       partFilled},
  };
  for (const auto& [what, make, prepare] : changes) {
    Sprite& sprite = *Build(R"(<sprite picture="Icon_Money" size="60 60"/>)").Get<Sprite>();
    sprite.SetMode(Sprite::Mode::Fit);
    FrameHistory history;
    Placing placing;
    prepare(sprite, placing);
    DrawnAgain(sprite, history, placing);
    const Bitmap unchanged = DrawnAgain(sprite, history, placing);
    make(sprite, placing);
    const Bitmap changed = DrawnAgain(sprite, history, placing);
    EXPECT_TRUE(changed != unchanged) << what << " shows";
    Bitmap anew(750, 1334);
    Canvas canvas(anew);
    DrawAlone(sprite, canvas, placing);
    EXPECT_TRUE(changed == anew) << what;
  }
}

}  // namespace
}  // namespace cw

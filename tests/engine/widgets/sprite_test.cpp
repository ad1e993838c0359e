/*
 * Changes one property of a sprite at a time between two frames and checks that the new frame
 * shows it. Each case draws twice with the same history, applies its change and draws again. That
 * last frame must differ from the one before and must equal a drawing made without history.
 */
#include "engine/widgets/sprite.h"

#include <functional>
#include <vector>

#include "engine/base/screen.h"
#include "engine/render/bitmap.h"
#include "engine/render/frame_history.h"
#include "support/drawn_alone.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

class SpriteTest : public UIFixture {};

TEST_F(SpriteTest, APictureDrawnAgainShowsWhateverChangedSinceTheFrameBefore) {
  using Step = std::function<void(Sprite&, DrawState&)>;
  struct Change {
    const char* what;
    Step make;
    /// Before the first frame, where the change would not show otherwise.
    Step prepare = [](Sprite&, DrawState&) {};
  };
  // A picture filled completely looks the same in both directions, so that case starts from a part
  // filled one.
  const auto partFilled = [](Sprite& sprite, DrawState&) { sprite.SetFillAmount(0.4f); };
  // Fit and Stretch can look alike in a square box; at 90 by 40 they come apart.
  const auto wide = [](Sprite& sprite, DrawState&) { sprite.Owner().SetSize(Vec2(90, 40)); };
  const std::vector<Change> changes{
      {"picture", [](Sprite& sprite, DrawState&) { sprite.SetPicture("Ui_Lock"); }},
      {"place", [](Sprite&, DrawState& state) { state.toScreen.origin.x += 7.5f; }},
      {"alpha", [](Sprite&, DrawState& state) { state.alpha = 0.5f; }},
      {"tint", [](Sprite& sprite, DrawState&) { sprite.SetTint(Color::FromRgb(0x00FF00)); }},
      {"grey", [](Sprite& sprite, DrawState&) { sprite.SetGrey(true); }},
      {"size", wide},
      {"mode", [](Sprite& sprite, DrawState&) { sprite.SetMode(Sprite::Mode::Stretch); }, wide},
      {"fill amount", partFilled},
      {"fill direction",
       [](Sprite& sprite, DrawState&) { sprite.SetFillDirection(Sprite::Fill::Clockwise); },
       partFilled},
  };
  for (const auto& [what, make, prepare] : changes) {
    Sprite& sprite = *Build(R"(<sprite picture="Icon_Money" size="60 60"/>)").Get<Sprite>();
    // Sets the mode outright, so that the later switch to Stretch is a real change.
    sprite.SetMode(Sprite::Mode::Fit);
    FrameHistory history;
    // In the middle of the screen.
    DrawState state{Affine::Translation(Screen::Current().Size() / 2)};
    prepare(sprite, state);
    DrawnAlone(sprite, state, &history);
    // Drawn after a frame with the same state, so the history has every reason to reuse it.
    const Bitmap unchanged = DrawnAlone(sprite, state, &history);
    make(sprite, state);
    const Bitmap changed = DrawnAlone(sprite, state, &history);
    // Without this check a change that has no visible effect would pass the comparison below for
    // nothing.
    EXPECT_TRUE(changed != unchanged) << what << " shows";
    EXPECT_TRUE(changed == DrawnAlone(sprite, state)) << what;
  }
}

}  // namespace
}  // namespace cw

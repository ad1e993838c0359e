/*
 * Draws one picture into a box worked out from its object's rectangle, and picks the way to draw
 * it from mode, fill and amount. Setting a picture can also resize the object, and `Box` reads
 * that size afresh at each call. `Draw` hands the kept drawing a key beside the code that draws;
 * whatever that code comes to depend on belongs in the key as well, or a change of it would not
 * show.
 */
#include "engine/widgets/sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(Sprite);
CW_ELEMENT(sprite, "Sprite");

namespace {

using Fill = Sprite::Fill;

// The smaller ratio lets both sides fit: 200x100 in a box of 100x100 is scaled by 0.5, to 100x50.
// Neither side of `shape` may be 0.
Vec2 Fitted(Vec2 shape, Vec2 box) { return shape * std::min(box.x / shape.x, box.y / shape.y); }

/// A picture of `shape` grown to cover `box`, which it shares a centre with.
Rect Covering(Vec2 shape, const Rect& box) {
  // The larger ratio leaves no side short: 200x100 over a box of 100x100 keeps its size and
  // overhangs by 50 at the left and the right.
  const Vec2 size = shape * std::max(box.Width() / shape.x, box.Height() / shape.y);
  return Rect::Around(box.Center(), size);
}

/// The share of `covering` that lies within `box`.
Rect PartWithin(const Rect& covering, const Rect& box) {
  const Vec2 size = covering.Size();
  // For that example x runs from 50/200 = 0.25 to 150/200 = 0.75, and y from 0 to 1.
  return {{(box.min.x - covering.min.x) / size.x, (box.min.y - covering.min.y) / size.y},
          {(box.max.x - covering.min.x) / size.x, (box.max.y - covering.min.y) / size.y}};
}

// In shares of the picture. A fill to the left keeps the right end: at 0.25 it is x from 0.75 to
// 1.
Rect FilledPart(Fill fill, float amount) {
  if (fill == Fill::Left) return {{1 - amount, 0}, {1, 1}};
  if (fill == Fill::Up) return {{0, 0}, {1, amount}};
  if (fill == Fill::Down) return {{0, 1 - amount}, {1, 1}};
  return {{0, 0}, {amount, 1}};
}

/// Never shorter than the picture's two ends, which would be squashed.
Rect FilledBox(const Rect& box, const Borders& ends, Fill fill, float amount) {
  const bool vertical = fill == Fill::Up || fill == Fill::Down;
  // Ends of 10 and 10 in a box 100 wide make 0.2 the least, so an amount of 0.05 still draws 20.
  // In a box smaller than its ends the share passes 1, which the next line caps.
  const float least =
      vertical ? (ends.top + ends.bottom) / box.Height() : (ends.left + ends.right) / box.Width();
  const Rect part = FilledPart(fill, std::min(1.f, std::max(amount, least)));
  return {box.min + box.Size() * part.min, box.min + box.Size() * part.max};
}

}  // namespace

std::string_view Sprite::PictureName() const {
  return picture ? picture->Name() : std::string_view();
}

void Sprite::SetPicture(std::string_view name) {
  // The same name again is not loaded, and so does not touch the object's size either.
  if (name.empty() || name != PictureName()) SetPicture(Picture::Load(name));
}

void Sprite::SetPicture(PicturePtr value) {
  picture = std::move(value);
  // A size other than the adopted one was set by someone else and stays. After a 64x64 picture was
  // adopted, a 32x32 one shrinks the object; had it been set to 100x100 in between, it would keep
  // that.
  if (!picture || Owner().Size() != adoptedSize) return;
  adoptedSize = picture->Size();
  Owner().SetSize(adoptedSize);
}

void Sprite::SetNativeSize() {
  if (picture) Owner().SetSize(picture->Size());
}

void Sprite::FitInto(Vec2 box) {
  if (picture) Owner().SetSize(Fitted(picture->Size(), box));
}

void Sprite::SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

void Sprite::Bind(Binder& bind) {
  Drawable::Bind(bind);
  // Named here, a missing picture is reported with the template's file and line.
  if (std::string name; bind.Value("picture", name)) {
    if (name.empty() || Picture::Exists(name)) {
      SetPicture(name);
    } else {
      bind.Error(fmt::format("missing picture {}", name));
    }
  }
  bind.Enum("mode", mode,
            {{"fit", Mode::Fit},
             {"stretch", Mode::Stretch},
             {"tile", Mode::Tile},
             {"cover", Mode::Cover}});
  bind.Enum("fill", fill,
            {{"right", Fill::Right},
             {"left", Fill::Left},
             {"up", Fill::Up},
             {"down", Fill::Down},
             {"clockwise", Fill::Clockwise},
             {"anticlockwise", Fill::Anticlockwise}});
  if (float amount = 1; bind.Value("fill-amount", amount)) SetFillAmount(amount);
  bind.Value("additive", additive);
}

Rect Sprite::Box() const {
  if (!picture || mode != Mode::Fit || picture->IsSliced()) return Owner().LocalRect();
  const Vec2 size = Fitted(picture->Size(), Owner().Size());
  // Puts the box's pivot at the object's origin: 100x50 with its pivot in the middle starts at
  // (-50, -25).
  const Vec2 corner = -size * Owner().Pivot();
  return {corner, corner + size};
}

void Sprite::Draw(Canvas& canvas, const DrawState& state) {
  if (!picture || fillAmount == 0) return;
  const Rect box = Box();
  if (box.IsEmpty() || !state.clip.Overlaps(state.toScreen.Apply(box))) return;

  Paint paint = PaintFor(state);
  paint.additive = additive;
  // A picture drawn as it was in the last frame puts the same blits again.
  drawn.Draw(canvas, {picture, state.toScreen, box, paint, mode, fill, fillAmount}, [&] {
    // The order of the cases matters: tiling comes before any fill, so a tiled picture disregards
    // direction and amount, and a round fill comes before the other modes.
    if (mode == Mode::Tile) {
      canvas.DrawTiled(*picture, state.toScreen, box, paint);
    } else if (fill == Fill::Clockwise || fill == Fill::Anticlockwise) {
      const float turns = fill == Fill::Clockwise ? fillAmount : -fillAmount;
      canvas.DrawSector(*picture, state.toScreen, box, turns, paint);
    } else if (mode == Mode::Cover) {
      // Here too the amount has no effect, short of 0, which has returned above.
      const Rect covering = Covering(picture->Size(), box);
      canvas.DrawPicture(*picture, state.toScreen, covering, paint, PartWithin(covering, box));
    } else if (mode == Mode::Fit && picture->IsSliced()) {
      const Rect filled = FilledBox(box, picture->Slice(), fill, fillAmount);
      canvas.DrawSliced(*picture, state.toScreen, filled, paint);
    } else {
      canvas.DrawPicture(*picture, state.toScreen, box, paint, FilledPart(fill, fillAmount));
    }
  });
}

}  // namespace cw

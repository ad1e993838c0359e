/*
 * Lays a text out lazily and draws it glyph by glyph. `SetText` and `SetKey` both end in `Show`,
 * which marks the layout stale; `Layout` rebuilds it when next asked, and the measuring methods
 * and `Draw` go through it. `Draw` sums up its inputs in a `DrawnWith`, by which `drawn` tells
 * whether the last drawing still holds.
 */
#include "engine/widgets/label.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/data/localization.h"
#include "engine/render/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/alignment.h"

namespace cw {

CW_COMPONENT(Label);
CW_ELEMENT(label, "Label");

namespace {

bool LeavesInk(const Glyph& glyph) { return glyph.character > U' '; }

/// Whether the scale has moved, more than the rounding of a turned transform would move it.
bool HasMoved(Vec2 scale, Vec2 before) {
  constexpr float kNoise = 1e-4f;
  return std::abs(scale.x - before.x) > kNoise * before.x ||
         std::abs(scale.y - before.y) > kNoise * before.y;
}

}  // namespace

std::string Label::PlainText() const { return format.markup ? WithoutMarkup(text) : text; }

void Label::SetText(std::string_view value) {
  // Copied first, since `value` may be a view of the very key that is cleared next.
  Show(value);
  key.clear();
}

void Label::SetKey(std::string_view value) {
  if (value.empty()) return SetText({});
  key = value;
  Localization::Current().changed.Connect(this, &Label::Relocalize);
  Relocalize();
}

void Label::Relocalize() {
  // The connection outlives a later `SetText`, whose text must stay when the language changes.
  if (!key.empty()) Show(Localize(key));
}

void Label::Show(std::string_view value) {
  if (text == value) return;
  text = value;
  layoutIsStale = true;
}

const TextLayout& Label::Layout() const {
  const auto inner = [this](float side) {
    // At least 1, because 0 is what a side that follows the text passes on.
    return side > 0 ? std::max(1.f, side - 2 * outlineWidth) : 0;
  };
  const Vec2 size = Owner().Size();
  TextFormat wanted = format;
  wanted.box = {inner(size.x), size.y};
  wanted.align = alignment.x;
  // The setters of the format mark nothing stale; comparing with the last format catches their
  // changes.
  if (layoutIsStale || wanted != layoutFormat) {
    layout = TextLayout::Of(text, wanted);
    layoutFormat = wanted;
    layoutIsStale = false;
    ++layouts;
  }
  return layout;
}

Vec2 Label::PrintedSize() const {
  return text.empty() ? Vec2() : Layout().size + Vec2{outlineWidth, outlineWidth} * 2;
}

Rect Label::Bounds() const {
  Vec2 size = Owner().Size();
  if (size.x <= 0 || hugs) size.x = PrintedSize().x;
  if (size.y <= 0) size.y = PrintedSize().y;
  const Vec2 corner = -size * Owner().Pivot();
  return {corner, corner + size};
}

void Label::Bind(Binder& bind) {
  Drawable::Bind(bind);
  if (std::string value; bind.Value("raw", value)) SetText(value);
  // Read after `raw`, so the key wins if both are given.
  if (std::string value; bind.Value("text", value)) SetKey(value);
  bind.Value("font-size", format.fontSize);
  bind.Value("line-spacing", format.lineSpacing);
  bind.Value("wrap", format.wrap);
  bind.Value("markup", format.markup);
  bind.Value("hug", hugs);
  bind.Value("outline", outlineWidth);
  bind.Value("outline-color", outlineColor);
  BindAlignment(bind, alignment);
}

void Label::Draw(Canvas& canvas, const DrawState& state) {
  if (text.empty()) return;
  const Rect box = Bounds();
  if (!state.clip.Overlaps(state.toScreen.Apply(box))) return;

  // This also brings `layout` up to date, which is read directly from here on.
  const Vec2 printed = PrintedSize();
  const Vec2 corner = box.min + (box.Size() - printed) * alignment;
  const Affine transform =
      state.toScreen * Affine::Translation(corner + Vec2{outlineWidth, printed.y - outlineWidth});
  // A negative count would turn into a huge `size_t`.
  const size_t shown = std::min<size_t>(layout.glyphs.size(), std::max(visibleGlyphs, 0));
  const auto glyphs = std::span(layout.glyphs).first(shown);
  const Color fade = kWhite.WithAlpha(Tint().a * state.alpha);

  const Vec2 scale = state.toScreen.AxisLengths();
  // A text that has just appeared is often starting a tween, and is crisp from the next frame.
  const GlyphFit fit = HasMoved(scale, drawnScale) ? GlyphFit::kStep : GlyphFit::kExact;
  drawnScale = scale;

  // The outline shrinks with the text: a width of 2 is drawn as 1 when font size 40 has come down
  // to 20.
  const float outline = outlineWidth * layout.fontSize / format.fontSize;
  // A text drawn as it was in the last frame puts the same blits again.
  const DrawnWith with{layouts, transform, fade, Tint(), outlineColor, outline, fit, shown};
  // Whatever the lambda reads must be part of `with`, or a change to it would go unseen.
  drawn.Draw(canvas, with, [&] {
    // All outlines come first, so that none covers a neighbour's face.
    for (const Glyph& glyph : glyphs) {
      if (outline <= 0 || !LeavesInk(glyph)) continue;
      canvas.DrawGlyph(glyph.character, layout.fontSize, transform, glyph.pen, outlineColor * fade,
                       outline, fit);
    }
    Paint iconPaint;
    iconPaint.tint = fade;
    for (const Glyph& glyph : glyphs) {
      if (glyph.picture) {
        canvas.DrawPicture(*glyph.picture, transform, layout.IconBox(glyph), iconPaint);
      } else if (LeavesInk(glyph)) {
        // `fade` already carries the tint's alpha; without `WithAlpha(1)` an alpha of 0.5 would
        // count twice, as 0.25.
        const Color color = glyph.color.value_or(Tint().WithAlpha(1)) * fade;
        canvas.DrawGlyph(glyph.character, layout.fontSize, transform, glyph.pen, color, 0, fit);
      }
    }
  });
}

}  // namespace cw

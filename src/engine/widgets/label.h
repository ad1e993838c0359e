#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "engine/render/canvas.h"
#include "engine/scene/drawable.h"
#include "engine/widgets/text_layout.h"

namespace cw {

/// A text in the object's rectangle, which wraps and shrinks rather than spill. A side of the
/// rectangle that is 0 follows the text. Its colour is the `Tint`.
///
/// "[RRGGBB]" colours what follows, "[-]" returns to the colour before, and "[icon=Name]" shows a
/// picture. Nothing is laid out until the label is drawn or measured.
class Label : public Drawable {
 public:
  static constexpr int kAllGlyphs = std::numeric_limits<int>::max();

  const std::string& Text() const { return text; }
  /// What the player reads.
  std::string PlainText() const;
  /// Shows a finished text, and forgets the key.
  void SetText(std::string_view value);
  const std::string& Key() const { return key; }
  /// Shows the text of a localisation key, in whatever language is chosen now or later.
  void SetKey(std::string_view value);

  float FontSize() const { return format.fontSize; }
  void SetFontSize(float value) { format.fontSize = value; }
  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color value) { outlineColor = value; }
  /// In design pixels; 0 for none.
  void SetOutlineWidth(float value) { outlineWidth = value; }
  /// Where the text lies in the rectangle: (0, 0) is bottom left, (1, 1) top right.
  void SetAlignment(Vec2 value) { alignment = value; }
  void SetMarkup(bool value) { format.markup = value; }

  /// Draws only the first glyphs, each where it stands in the whole text.
  void SetVisibleGlyphs(int count) { visibleGlyphs = count; }
  int VisibleGlyphs() const { return visibleGlyphs; }

  const TextLayout& Layout() const;
  /// What the text covers, outline included.
  Vec2 PrintedSize() const;
  /// The object's rectangle, with each side of 0 taken from the text.
  Rect Bounds() const;

  void Bind(Binder& bind) override;
  void Draw(Canvas& canvas, const DrawState& state) override;

 private:
  void Relocalize();
  void Show(std::string_view value);

  std::string text;
  std::string key;
  TextFormat format;
  Vec2 alignment{0.5f, 0.5f};
  /// The width is only a limit, and the label takes no more room than its text.
  bool hugs = false;
  Color outlineColor = kBlack;
  float outlineWidth = 0;
  int visibleGlyphs = kAllGlyphs;
  /// The lengths of the screen's axes in the last drawing. While they change, the glyphs come from
  /// a few sizes rather than new ones in every frame.
  Vec2 drawnScale;

  mutable TextLayout layout;
  mutable TextFormat layoutFormat;
  mutable bool layoutIsStale = true;
  /// How many times the text has been laid out.
  mutable int layouts = 0;

  /// All that a drawing of the glyphs is made with.
  struct DrawnWith {
    int layouts = 0;
    Affine transform;
    Color fade;
    Color tint;
    Color outlineColor;
    float outline = 0;
    GlyphFit fit = GlyphFit::kExact;
    std::size_t shown = 0;
    bool operator==(const DrawnWith&) const = default;
  };
  KeptDrawing<DrawnWith> drawn;
};

}  // namespace cw

#pragma once

#include <memory>

namespace cw {

struct GlyphImage;
struct GlyphStyle;

/// The game's typeface: Quicksand Bold, and WenQuanYi Micro Hei for the glyphs it lacks.
///
/// Sizes are the height of an em in design pixels. Metrics scale exactly with the size and do not
/// depend on the display, so a text laid out once holds at any size and in any window.
class Font {
 public:
  static Font& Default();

  Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  bool HasGlyph(char32_t character);
  /// How far the pen moves on after the character.
  float Advance(char32_t character, float size);

  /// How far a line reaches above its baseline, and (also positive) below it.
  static constexpr float Ascent(float size) { return size * 0.95f; }
  static constexpr float Descent(float size) { return size * 0.25f; }
  static constexpr float LineHeight(float size) { return Ascent(size) + Descent(size); }
  /// Capitals and digits are this high; they sit in the middle of the line.
  static constexpr float CapHeight(float size) { return size * 0.7f; }

 private:
  friend class Canvas;

  /// Whoever holds the image keeps it, whatever the font forgets.
  std::shared_ptr<const GlyphImage> Image(char32_t character, const GlyphStyle& style);

  struct Faces;

  std::unique_ptr<Faces> faces;
};

}  // namespace cw

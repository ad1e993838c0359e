#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/picture.h"

namespace cw {

/// A character, or a picture that stands in the text like one.
struct Glyph {
  char32_t character = 0;
  /// From a colour code; without one the label's colour holds.
  std::optional<Color> color;
  PicturePtr picture;
  /// Where the pen stands on the baseline, from the top left corner of the text; y is up.
  Vec2 pen;
};

struct TextFormat {
  float fontSize = 28;
  /// A side of 0 sets no limit.
  Vec2 box;
  /// Of each line within the widest: 0 is left, 1 is right.
  float align = 0.5f;
  float lineSpacing = 1;
  bool wrap = true;
  /// Whether "[RRGGBB]", "[-]" and "[icon=Name]" are codes rather than text.
  bool markup = true;

  bool operator==(const TextFormat&) const = default;
};

/// A text broken into lines, at the largest size up to the wanted one that fits its box.
struct TextLayout {
  /// The height of an inline picture, in ems.
  static constexpr float kIconHeight = 1.15f;

  static TextLayout Of(std::string_view text, const TextFormat& format);
  /// The rectangle that the glyph's picture takes, in the space of `Glyph::pen`.
  Rect IconBox(const Glyph& glyph) const;

  std::vector<Glyph> glyphs;
  float fontSize = 0;
  int lineCount = 0;
  Vec2 size;
};

/// The text without its colour codes and inline pictures.
std::string WithoutMarkup(std::string_view text);

}  // namespace cw

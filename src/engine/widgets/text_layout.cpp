/*
 * Turns a string with codes into placed glyphs. `Parse` makes the glyphs, `LineBreaker` measures
 * them once in ems, and `TextLayout::Of` breaks them at one size after another until the lines
 * fit, then sets the pens. Lines and widths refer to glyphs by index, and the breaker looks into
 * the layout's own list, so that list must not grow or shrink once it is measured.
 */
#include "engine/widgets/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "engine/data/utf8.h"
#include "engine/render/font.h"

namespace cw {
namespace {

constexpr std::string_view kIconPrefix = "icon=";
constexpr float kIconMargin = 0.06f;
/// A word that is too long is shrunk down to this size, and only then split.
constexpr float kSplitWordsSize = 12;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr std::u32string_view kNeverBeginsLine = U"，。、！？：；）」』》】…～％,.!?:;)%";
constexpr std::u32string_view kNeverEndsLine = U"（「『《【(";

struct Code {
  /// Neither a colour nor an icon: "[-]".
  std::optional<Color> color;
  std::string_view icon;
};

/// Removes a code from the front of the text. Brackets around anything else are text.
std::optional<Code> TakeCode(std::string_view& text) {
  if (!text.starts_with('[')) return std::nullopt;
  const size_t end = text.find(']');
  if (end == std::string_view::npos) return std::nullopt;

  const std::string_view body = text.substr(1, end - 1);
  Code code;
  if (body.starts_with(kIconPrefix)) {
    code.icon = body.substr(kIconPrefix.size());
  } else if (body != "-") {
    code.color = Color::Parse(body);
    // The text is still whole here, so the caller can go on to read the bracket as a character.
    if (!code.color) return std::nullopt;
  }
  text.remove_prefix(end + 1);
  return code;
}

std::vector<Glyph> Parse(std::string_view text, bool markup) {
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  // Colours nest: in "[FF0000]a[00FF00]b[-]c" the b is green and the c red again. A "[-]" with no
  // colour open does nothing.
  std::vector<Color> colors;
  while (!text.empty()) {
    const std::optional<Code> code = markup ? TakeCode(text) : std::nullopt;
    if (!code) {
      Glyph& glyph = glyphs.emplace_back();
      glyph.character = TakeCharacter(text);
      if (!colors.empty()) glyph.color = colors.back();
    } else if (code->color) {
      colors.push_back(*code->color);
    } else if (!code->icon.empty()) {
      // If no picture loads, the code vanishes from the text and leaves no glyph.
      if (PicturePtr picture = Picture::Load(code->icon)) glyphs.emplace_back().picture = picture;
    } else if (!colors.empty()) {
      colors.pop_back();
    }
  }
  return glyphs;
}

float IconWidthInEms(const Picture& picture) {
  return TextLayout::kIconHeight * picture.Size().x / picture.Size().y;
}

float WidthInEms(const Glyph& glyph) {
  // A picture of 100x50 is 1.15 * 2 = 2.3 ems wide, and 2.42 with a margin on either side.
  if (glyph.picture) return IconWidthInEms(*glyph.picture) + 2 * kIconMargin;
  return glyph.character < U' ' ? 0 : Font::Default().Advance(glyph.character, 1);
}

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);
}

// Latin words part after a space, ideographs on either side, unless the punctuation forbids it. No
// line breaks before a space, which keeps blanks at the end of the line they follow.
bool MayBreakBetween(char32_t before, char32_t after) {
  if (after == U' ' || kNeverBeginsLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsLine.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || IsIdeographic(before) || IsIdeographic(after);
}

struct Line {
  size_t begin = 0;
  size_t end = 0;
  /// In ems, without the blanks at the end.
  float width = 0;
};

/// A text measured in ems, so that it can be tried at one size after another.
class LineBreaker {
 public:
  explicit LineBreaker(std::span<const Glyph> glyphs) : glyphs(glyphs) {
    widths.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs) widths.push_back(WidthInEms(glyph));
  }

  float Width(size_t index) const { return widths[index]; }

  std::vector<Line> Break(float limit, bool splitWords) const {
    std::vector<Line> lines;
    // Ends because `LineFrom` takes at least one glyph, even one wider than the limit. A newline
    // at the very end of the text opens no further line.
    for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
      lines.push_back(LineFrom(begin, limit, splitWords));
    }
    return lines;
  }

 private:
  Line LineFrom(size_t begin, float limit, bool splitWords) const {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    for (float pen = 0; line.end < glyphs.size(); ++line.end) {
      const char32_t character = glyphs[line.end].character;
      // The newline belongs to the line it ends, so the next one begins after it.
      if (character == U'\n') return {begin, line.end + 1, line.width};
      const bool isFirst = line.end == begin;
      if (!isFirst && MayBreakBetween(glyphs[line.end - 1].character, character))
        atLastBreak = line;
      pen += widths[line.end];
      // A blank moves the pen but neither widens the line nor overflows it.
      if (character == U' ') continue;
      // With a limit of 5 and characters 1 em wide, "abc def" overflows at the e and goes back to
      // the break before the d: the line takes four glyphs and is 3 wide.
      if (pen > limit && atLastBreak) return *atLastBreak;
      // Without a break to go back to, the word is cut here. If it may not be split it runs past
      // the limit, the layout fails to fit, and a smaller size is tried.
      if (pen > limit && splitWords && !isFirst) return line;
      line.width = pen;
    }
    return line;
  }

  std::span<const Glyph> glyphs;
  std::vector<float> widths;
};

float LinePitch(float fontSize, const TextFormat& format) {
  return Font::LineHeight(fontSize) * format.lineSpacing;
}

Vec2 SizeOf(std::span<const Line> lines, float fontSize, const TextFormat& format) {
  if (lines.empty()) return {};
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  // The pitch counts between lines only: three lines at size 20 with a pitch of 24 are 20 + 2 * 24
  // = 68 high.
  return {widest * fontSize, fontSize + (lines.size() - 1) * LinePitch(fontSize, format)};
}

bool Fits(Vec2 size, Vec2 box) {
  return (box.x <= 0 || size.x <= box.x) && (box.y <= 0 || size.y <= box.y);
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
  TextLayout layout;
  layout.glyphs = Parse(text, format.markup);
  const LineBreaker breaker(layout.glyphs);

  // Whole sizes only, so that shrunken labels share the font's cached glyphs.
  std::vector<Line> lines;
  // From 28.5 the next sizes are 28 and 27.
  for (float size = format.fontSize;; size = std::ceil(size) - 1) {
    // In ems a box holds more as the size falls: 280 pixels are 10 ems at size 28 and 14 at size
    // 20.
    const float limit = format.wrap && format.box.x > 0 ? format.box.x / size : kUnlimited;
    lines = breaker.Break(limit, size <= kSplitWordsSize);
    layout.fontSize = size;
    layout.size = SizeOf(lines, size, format);
    // At size 1 the search gives up, even if the text still overflows.
    if (Fits(layout.size, format.box) || size <= 1) break;
  }

  layout.lineCount = static_cast<int>(lines.size());
  // Centres the capitals in the first line: at size 20 with capitals 14 high the baseline is at
  // -17, which leaves 3 above and 3 below.
  float baseline = -(layout.fontSize + Font::CapHeight(layout.fontSize)) / 2;
  for (const Line& line : lines) {
    float x = (layout.size.x - line.width * layout.fontSize) * format.align;
    for (size_t i = line.begin; i < line.end; ++i) {
      layout.glyphs[i].pen = {x, baseline};
      x += breaker.Width(i) * layout.fontSize;
    }
    baseline -= LinePitch(layout.fontSize, format);
  }
  return layout;
}

Rect TextLayout::IconBox(const Glyph& glyph) const {
  const Vec2 icon = Vec2{IconWidthInEms(*glyph.picture), kIconHeight} * fontSize;
  // Steps over the left margin that `WidthInEms` counted, and centres the picture on the height of
  // the capitals. The glyph must have a picture.
  const Vec2 toCenter{kIconMargin * fontSize + icon.x / 2, Font::CapHeight(fontSize) / 2};
  return Rect::Around(glyph.pen + toCenter, icon);
}

std::string WithoutMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    if (TakeCode(text)) continue;
    // Copying byte by byte keeps longer characters whole, since no byte inside a UTF-8 sequence
    // equals a bracket.
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace cw

/*
 * Turns hexadecimal text into a color, refusing a wrong length or any stray character.
 */
#include "engine/base/color.h"

#include <charconv>

namespace cw {

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data(), end, bits, 16).ptr != end) return std::nullopt;
  if (text.size() == 6) return FromRgb(bits);
  // "FF000080" gives FF0000 for the color and 0x80 / 255, about 0.5, for alpha.
  return FromRgb(bits >> 8).WithAlpha(static_cast<float>(bits & 0xFF) / 255);
}

}  // namespace cw

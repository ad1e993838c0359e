/*
 * Converts between colours and their text forms, which differ: ToString's output is not meant for
 * ToColor.
 */
#include "core/color_string.h"

#include "core/debug.h"
#include "engine/data/text.h"
#include "engine/data/truncate.h"

namespace cw::ColorString {

Color ToColor(std::string_view str) {
  if (str.empty()) return kWhite;
  const std::string digits = ReplaceAll(ReplaceAll(str, "[", ""), "]", "");
  // Brackets are gone by now, so "[FF3030]" counts as 6 digits.
  if (digits.size() != 6 && digits.size() != 8) {
    CW_DEBUG(LogError("ToColor error : " + digits));
    return kWhite;
  }
  return Color::Parse(digits).value_or(kWhite);
}

std::string ToString(Color color) {
  // Fractions are cut off, not rounded: 0.5 gives 127. Opaque white becomes "0x255255255255".
  const auto byte = [](float channel) { return Truncate(channel * 255); };
  return Format("0x{0}{1}{2}{3}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace cw::ColorString

/*
 * Converts text between code points, hex, binary digits and hashes, and builds localized labels
 * and trimmed pieces. The digit conversions share one strict reader that wants the whole text to
 * parse, so a single foreign character voids a binary or hex conversion.
 */
#include "core/text_util.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/data/codec.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"
#include "engine/data/utf8.h"

namespace cw::Util {
namespace {

constexpr std::size_t kBitsPerByte = 8;

// Gives nothing for an empty text, a sign, a prefix such as "0x" or a value beyond 32 bits.
std::optional<std::uint32_t> ReadDigits(std::string_view digits, int base) {
  std::uint32_t value = 0;
  const char* last = digits.data() + digits.size();
  const auto [end, error] = std::from_chars(digits.data(), last, value, base);
  if (error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

std::string GetCurrentMaxStr(const FormatArg& cur, const FormatArg& max) {
  return LocalizeFormat("CurrentMaxFmt", cur, max);
}

std::string GetCurrentMaxWideStr(const FormatArg& cur, const FormatArg& max) {
  return LocalizeFormat("CurrentMaxWideFmt", cur, max);
}

std::vector<std::string> Split(std::string_view str, char separator) {
  std::vector<std::string> pieces;
  for (const std::string_view piece : cw::Split(str, separator)) pieces.emplace_back(Trim(piece));
  return pieces;
}

std::u32string StringToCodePoints(std::string_view s) {
  std::u32string points;
  while (!s.empty()) points += TakeCharacter(s);
  return points;
}

int HexToInt(char digit) { return HexToInt({&digit, 1}).value_or(0); }
// Eight digits can give a negative number: "FFFFFFFF" is -1, which `IntToHex` turns back into the
// same text.
std::optional<int> HexToInt(std::string_view hex) { return ReadDigits(hex, 16); }
std::string IntToHex(int value) { return fmt::format("{:X}", static_cast<unsigned>(value)); }

std::string BinaryStringToHexString(std::string_view binary) {
  std::string hex;
  while (!binary.empty()) {
    // The first group takes the odd digits, so that whole bytes remain: 10 digits split into 2 and
    // 8.
    const auto group = binary.substr(0, (binary.size() - 1) % kBitsPerByte + 1);
    const auto byte = ReadDigits(group, 2);
    if (!byte) return {};
    hex += fmt::format("{:02X}", *byte);
    binary.remove_prefix(group.size());
  }
  return hex;
}

std::string HexStringToBinaryString(std::string_view hex) {
  std::string binary;
  for (const char digit : hex) {
    const auto value = HexToInt({&digit, 1});
    if (!value) return {};
    // Padding to four places keeps the zeros: "05" gives "00000101".
    binary += fmt::format("{:04b}", *value);
  }
  return binary;
}

std::string ComputeSha256Hash(std::string_view rawData) { return EncodeHex(Sha256(rawData)); }

}  // namespace cw::Util

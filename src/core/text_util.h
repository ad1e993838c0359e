#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/format.h"

namespace cw::Util {

std::string GetCurrentMaxStr(const FormatArg& cur, const FormatArg& max);
std::string GetCurrentMaxWideStr(const FormatArg& cur, const FormatArg& max);

/// Each piece is trimmed.
std::vector<std::string> Split(std::string_view str, char separator);
inline std::vector<std::string> SplitToList(std::string_view str, char separator) {
  return Split(str, separator);
}

std::u32string StringToCodePoints(std::string_view s);
inline std::vector<std::uint8_t> StringToBytes(std::string_view str) {
  return {str.begin(), str.end()};
}
inline std::string BytesToString(std::span<const std::uint8_t> bytes) {
  return {bytes.begin(), bytes.end()};
}

/// 0 for a character that is no hex digit.
int HexToInt(char digit);
std::optional<int> HexToInt(std::string_view hex);
std::string IntToHex(int value);
/// Whole bytes: "101" gives "05". Both are empty for a text with a foreign character.
std::string BinaryStringToHexString(std::string_view binary);
std::string HexStringToBinaryString(std::string_view hex);

std::string ComputeSha256Hash(std::string_view rawData);

}  // namespace cw::Util

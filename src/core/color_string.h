#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"

/// Tags that switch the colour of the rest of a label's text.
namespace cw::ColorString {

inline constexpr char white[] = "[FFFFFF]";
inline constexpr char game_gold[] = "[C4A855]";
inline constexpr char green[] = "[30FF30]";
inline constexpr char gray[] = "[909090]";
inline constexpr char red[] = "[FF3030]";
inline constexpr char game_yellow[] = "[FFB517]";
inline constexpr char boostAddColor[] = "[FFEB04]";
inline constexpr char possibleLevelupColor[] = "[00FCCE]";
inline constexpr char impossibleLevelupColor[] = "[969696]";

/// Reads a tag, or bare "RRGGBB" or "RRGGBBAA". Anything else is white.
Color ToColor(std::string_view str);
/// "0x" and the four channels as decimal bytes, run together.
std::string ToString(Color color);

}  // namespace cw::ColorString

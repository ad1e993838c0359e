#pragma once

#include <string_view>

namespace cw {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Removes the first character from a text that is not empty, and returns it. A malformed
/// sequence gives `kReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);

/// The first `count` characters, or all if there are fewer.
std::string_view FirstCharacters(std::string_view text, int count);
int CountCharacters(std::string_view text);

}  // namespace cw

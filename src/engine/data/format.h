#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace cw {

class BigInt;
class DateTime;

/// One argument of `Format`. An enumerator counts as its number.
class FormatArg {
 public:
  template <std::integral T>
  FormatArg(T number) : kind(Kind::Integer), text(std::to_string(number)) {}
  template <class T>
  requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<long long>(value)) {}
  FormatArg(bool flag) : text(flag ? "True" : "False") {}
  FormatArg(char letter) : text(1, letter) {}
  FormatArg(float number) : kind(Kind::Float), real(number) {}
  FormatArg(double number) : kind(Kind::Double), real(number) {}
  FormatArg(const BigInt& number);
  FormatArg(const DateTime& time);
  FormatArg(std::string text) : text(std::move(text)) {}
  FormatArg(std::string_view text) : text(text) {}
  FormatArg(const char* text) : text(text) {}

  /// The value in a style: what follows the colon in a placeholder.
  std::string ToString(std::string_view style = {}) const;

 private:
  enum class Kind { Text, Integer, Float, Double, Date };

  Kind kind = Kind::Text;
  std::string text;
  double real = 0;
  long long ticks = 0;
};

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

/// Fills the placeholders of a pattern that is only known at run time, such as a translated text.
///
/// A placeholder is "{index[,width][:style]}"; "{{" and "}}" stand for braces. Number styles:
/// none or "G" (7 significant digits for a float, 15 for a double; 2.0 gives "2"), "D3" (-1 gives
/// "-001"), "F2", "N0" (with thousands separators), "P0", "X2", and pictures such as "00", "0.##"
/// and "#,##0". Halves round away from zero. Dates take pictures such as "yyyy/MM/dd HH:mm:ss".
/// A placeholder without an argument logs an error and stays as it is.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(pattern, list);
}

/// One value in one style: `FormatValue(1.5f, "F2")` is "1.50".
inline std::string FormatValue(const FormatArg& value, std::string_view style = {}) {
  return value.ToString(style);
}

}  // namespace cw

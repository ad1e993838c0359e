/*
 * Fills patterns such as "{0,8:F2}" with numbers, dates and text. `FormatList` scans the pattern
 * and passes each placeholder to `Fill`, which picks the argument, has `FormatArg::ToString` write
 * it by its kind, and pads the result. Numbers with a style mostly become a `Decimal`, so that
 * rounding, grouping and exponents work on decimal digits. A style is either a letter with an
 * optional count or a picture made of '0', '#' and '.'.
 */
#include "engine/data/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/base/log.h"
#include "engine/data/big_int.h"
#include "engine/data/date_time.h"
#include "engine/data/text.h"

namespace cw {
namespace {

// Digits beyond these would show the binary rounding of the type: 0.1f held as a double is
// 0.100000001..., and seven digits bring back 0.1.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kDefaultDecimals = 2;
// 0.0001 has exponent -4 and is written plainly; 0.00001 becomes "1E-05".
constexpr int kSmallestPlainExponent = -4;
constexpr auto kNone = std::string_view::npos;

// Signed, since it is compared with and subtracted from positions that may be negative.
int Length(std::string_view text) { return static_cast<int>(text.size()); }

/// A number as decimal digits, so that rounding works on what a reader would see: 2.675 gives 2.68.
class Decimal {
 public:
  // Expects digits with an optional '-'. "1200" is kept as the digits "12" with the point after
  // place 4.
  static Decimal FromInteger(std::string_view text) {
    Decimal number;
    number.negative = text.starts_with('-');
    number.digits = text.substr(number.negative ? 1 : 0);
    number.point = Length(number.digits);
    number.Normalize();
    return number;
  }

  // Takes the digits from scientific notation: 2.675 at 15 digits is "2.67500000000000e+00", which
  // leaves "2675" and a point of 1. The value must be finite.
  static Decimal FromReal(double value, int significant) {
    const std::string text = fmt::format("{:.{}e}", value, significant - 1);
    const auto mark = text.find('e');
    Decimal number = FromInteger(ReplaceAll(text.substr(0, mark), ".", ""));
    if (!number.digits.empty()) number.point = *ParseNumber<int>(text.substr(mark + 1)) + 1;
    return number;
  }

  // Moving the point multiplies by 100 without a rounding error. Zero is left alone, to keep its
  // one form.
  Decimal Percent() const {
    Decimal scaled = *this;
    if (!digits.empty()) scaled.point += 2;
    return scaled;
  }

  // Writes at least `minWhole` digits before the point, and between `minDecimals` and
  // `maxDecimals` after it. With `minWhole` 0, one half is ".5".
  std::string Fixed(int minWhole, int minDecimals, int maxDecimals, bool grouped) const {
    // Rounding comes first, as it can add a whole digit (9.99 to one decimal is 10.0) or leave
    // zero, which drops the sign: -0.004 to two decimals is "0.00".
    const Decimal rounded = Rounded(point + maxDecimals);
    std::string text = rounded.negative ? "-" : "";
    // `place` counts down to 1 at the units. Places above the first digit give a negative index,
    // which `DigitAt` reads as '0'.
    for (int place = std::max(rounded.point, minWhole); place > 0; --place) {
      text += rounded.DigitAt(rounded.point - place);
      // A comma follows places 4, 7 and so on: 1234567 gives "1,234,567".
      if (grouped && place > 1 && place % 3 == 1) text += ',';
    }
    // For 0.05 the digits are "5" and the point is -1, so there are two decimals: an implied '0',
    // then the '5'.
    const int decimals = std::max(minDecimals, Length(rounded.digits) - rounded.point);
    if (decimals > 0) text += '.';
    for (int place = 0; place < decimals; ++place) text += rounded.DigitAt(rounded.point + place);
    return text;
  }

  std::string General(int significant) const {
    Decimal rounded = Rounded(significant);
    // Taken after rounding, which may raise it: 999.9 to three digits is 1000, so its exponent is
    // 3 and it is written "1E+03".
    const int exponent = rounded.point - 1;
    const bool plain = exponent >= kSmallestPlainExponent && exponent < significant;
    // Enough decimals for the smallest plain exponent with all its digits, so `Fixed` does not
    // round a second time.
    if (plain) return rounded.Fixed(1, 0, significant - kSmallestPlainExponent, false);
    // Puts one digit before the decimal point; the true size is carried by `exponent`.
    rounded.point = 1;
    return fmt::format("{}E{:+03}", rounded.Fixed(1, 0, significant, false), exponent);
  }

 private:
  // The places on both sides of the stored digits are implied zeros.
  char DigitAt(int index) const {
    return index >= 0 && index < Length(digits) ? digits[static_cast<std::size_t>(index)] : '0';
  }

  // Keeps the first `kept` digits and rounds halves away from zero. `kept` may be 0 or less when
  // the number is small against the last place shown.
  Decimal Rounded(int kept) const {
    if (kept >= Length(digits)) return *this;
    Decimal rounded = *this;
    rounded.digits.resize(static_cast<std::size_t>(std::max(kept, 0)));
    // Reads the first dropped digit from this number, since `rounded` has already lost it. For
    // 0.005 to two decimals no digit is kept, yet the '5' still rounds up to 0.01.
    if (DigitAt(kept) >= '5') rounded.AddOneToLastDigit();
    rounded.Normalize();
    return rounded;
  }

  // Nines that overflow become zeros, which are implied and can be dropped: "1299" turns into "13"
  // with the point unmoved.
  void AddOneToLastDigit() {
    while (digits.ends_with('9')) digits.pop_back();
    // Only nines, or no digits at all, stood here, so the carry opens a new place in front: "99"
    // with point 1 becomes "1" with point 2, or 10.
    if (digits.empty()) {
      digits = "1";
      ++point;
    } else {
      ++digits.back();
    }
  }

  void Normalize() {
    while (digits.ends_with('0')) digits.pop_back();
    // Zero also loses its sign and point, so "-0" is not written.
    if (digits.empty()) *this = {};
  }

  bool negative = false;
  /// Without zeros at either end; none for 0.
  std::string digits;
  /// How many digits stand before the decimal point.
  int point = 0;
};

/// A letter and an optional count, such as "F2".
struct NamedStyle {
  // In upper case, whatever the style used.
  char letter;
  std::optional<int> count;
};

// Gives nullopt for a style that is not a letter with an optional number, such as "0.00" or
// "#,##0"; `WriteNumber` then treats it as a picture. An empty style counts as "G".
std::optional<NamedStyle> ParseNamedStyle(std::string_view style) {
  if (style.empty()) return NamedStyle{'G', std::nullopt};
  const char letter = ToUpper(style).front();
  const std::optional<int> count = ParseNumber<std::uint8_t>(style.substr(1));
  if (letter < 'A' || letter > 'Z' || (style.size() > 1 && !count)) return std::nullopt;
  return NamedStyle{letter, count};
}

// The stretch from the first to the last of '0', '#' and '.' is replaced by the number, and the
// text around it is copied. With "#,##0.0#", 1234.5 needs one whole digit, one to two decimals and
// grouping, and gives "1,234.5".
std::string WritePicture(const Decimal& number, std::string_view picture) {
  const auto first = picture.find_first_of("0#.");
  // A picture without a place for digits is returned as it is, without the number.
  if (first == kNone) return std::string(picture);
  const auto end = picture.find_last_of("0#.") + 1;
  const auto places = picture.substr(first, end - first);
  const auto whole = places.substr(0, places.find('.'));
  // Without a '.', `whole` is all of `places`, and the limit keeps `substr` from starting past the
  // end.
  const auto decimals = places.substr(std::min(whole.size() + 1, places.size()));
  const auto zeros = [](std::string_view part) {
    return static_cast<int>(std::ranges::count(part, '0'));
  };
  // A '%' anywhere scales the number and is itself copied as text: 0.256 with "0.#%" gives
  // "25.6%".
  const Decimal shown = picture.find('%') == kNone ? number : number.Percent();
  const auto digits =
      shown.Fixed(zeros(whole), zeros(decimals), Length(decimals), whole.find(',') != kNone);
  return fmt::format("{}{}{}", picture.substr(0, first), digits, picture.substr(end));
}

// `significant` is the digit count for the general style when the style names none.
std::string WriteNumber(const Decimal& number, std::string_view style, int significant) {
  const auto named = ParseNamedStyle(style);
  if (!named) return WritePicture(number, style);
  const int decimals = named->count.value_or(kDefaultDecimals);
  switch (named->letter) {
    case 'D':
      // The count is a minimum of whole digits: 42 with "D5" gives "00042".
      return number.Fixed(std::max(named->count.value_or(1), 1), 0, 0, false);
    case 'F':
      return number.Fixed(1, decimals, decimals, false);
    case 'N':
      return number.Fixed(1, decimals, decimals, true);
    case 'P':
      return number.Percent().Fixed(1, decimals, decimals, true) + "%";
    default:
      // "G0" means the same as "G". Letters without a case above are written this way too.
      return number.General(named->count.value_or(0) > 0 ? *named->count : significant);
  }
}

std::string WriteInteger(const std::string& text, std::string_view style) {
  if (style.empty()) return text;
  const auto named = ParseNamedStyle(style);
  if (!named || named->letter != 'X') {
    // The length of the text is at least the digit count, so a plain "G" neither rounds an integer
    // nor gives it an exponent.
    return WriteNumber(Decimal::FromInteger(text), style, Length(text));
  }
  const auto hex =
      fmt::format("{:0{}x}", ParseNumber<std::int64_t>(text).value_or(0), named->count.value_or(1));
  // The case of the style letter sets that of the digits: 255 is "00FF" with "X4" and "00ff" with
  // "x4".
  return style.front() == 'X' ? ToUpper(hex) : hex;
}

std::string WriteReal(double value, std::string_view style, int significant) {
  // NaN and the infinities have no digits for `Decimal` to read, so they leave here, whatever the
  // style.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  return WriteNumber(Decimal::FromReal(value, significant), style, significant);
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  // Only the first ':' divides, so a style may contain more of them: "0:HH:mm" has the style
  // "HH:mm".
  const auto head = placeholder.substr(0, placeholder.find(':'));
  const auto style = placeholder.substr(std::min(head.size() + 1, placeholder.size()));
  const auto comma = head.find(',');
  const auto index = ParseNumber<std::size_t>(head.substr(0, comma));
  // A missing width counts as 0, which means no padding.
  const auto width = ParseNumber<std::int8_t>(comma == kNone ? "0" : head.substr(comma + 1));
  if (!index || *index >= args.size() || !width) return std::nullopt;
  const std::string text = args[*index].ToString(style);
  if (*width == 0) return text;
  // A negative width aligns to the left and a positive one to the right; longer text is not cut.
  // The unary signs also promote the 8-bit width to `int`, as fmt does not take a character type
  // for a width.
  return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, +*width);
}

}  // namespace

// Kept as decimal text, so a number of any size stays exact.
FormatArg::FormatArg(const BigInt& number) : kind(Kind::Integer), text(number.ToString()) {}
FormatArg::FormatArg(const DateTime& time) : kind(Kind::Date), ticks(time.Ticks()) {}

// The style has no effect on text. Dates take it as a picture for `DateTime::ToString`.
std::string FormatArg::ToString(std::string_view style) const {
  switch (kind) {
    case Kind::Integer:
      return WriteInteger(text, style);
    case Kind::Float:
      return WriteReal(real, style, kFloatDigits);
    case Kind::Double:
      return WriteReal(real, style, kDoubleDigits);
    case Kind::Date:
      return style.empty() ? DateTime(ticks).ToString() : DateTime(ticks).ToString(style);
    case Kind::Text:
      break;
  }
  return text;
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string result;
  for (std::string_view rest = pattern; !rest.empty();) {
    // At least one character is used up in each round, so the loop ends.
    std::size_t used = 1;
    // Doubled braces are tested first, so "{{0}}" gives "{0}" and is not taken for a placeholder.
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      used = 2;
    } else if (rest.starts_with('{') && rest.find('}') != kNone) {
      // For "{0:F2}" this is 6, and `Fill` gets the "0:F2" between the braces. The first '}'
      // closes the placeholder, so a style cannot contain one.
      used = rest.find('}') + 1;
      const auto text = Fill(rest.substr(1, used - 2), args);
      // A placeholder with a bad index or width stays in the result as written, and the rest of
      // the pattern is still filled.
      if (!text) LogError("cannot fill {} in \"{}\"", rest.substr(0, used), pattern);
      result += text ? *text : rest.substr(0, used);
    } else {
      // Plain text, and also a '{' that is not closed or a single '}'.
      result += rest.front();
    }
    rest.remove_prefix(used);
  }
  return result;
}

}  // namespace cw

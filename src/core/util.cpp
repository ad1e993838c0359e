/*
 * Shortens big numbers to three digits and a letter unit, working on the decimal text, and
 * converts between `DateTime` and Unix seconds.
 */
#include "core/util.h"

#include <cstddef>

#include "engine/host/host.h"

namespace cw::Util {
namespace {

constexpr std::size_t kShownDigits = 3;
constexpr std::size_t kLetterCount = 26;

/// Unit 0 is "A", 25 "Z" and 26 "AA". Only the last place has a letter for 0, so "YZ" is followed
/// by "A0A".
std::string UnitName(std::size_t unit) {
  std::string name(1, static_cast<char>('A' + unit % kLetterCount));
  // Builds the name from the last place forward: 27 gives "B", then 27 / 26 = 1 puts "A" before
  // it, for "AB".
  while ((unit /= kLetterCount) > 0) {
    const std::size_t place = unit % kLetterCount;
    name.insert(name.begin(), place == 0 ? '0' : static_cast<char>('A' + place - 1));
  }
  return name;
}

}  // namespace

std::string ConvertNumberToShort(const BigInt& value) {
  // Handled first, as a minus sign would count as a digit below.
  if (value.Sign() < 0) return FormatValue(value, "n0");
  std::string digits = value.ToString();
  if (digits.size() <= kShownDigits) return digits;

  // For 12,300,000 there are 8 digits: the unit is 7 / 3 - 1 = 1, which is "B", and 7 % 3 + 1 = 2
  // digits stand before the point.
  const std::size_t unit = (digits.size() - 1) / kShownDigits - 1;
  const std::size_t wholeDigits = (digits.size() - 1) % kShownDigits + 1;
  digits.resize(kShownDigits);
  if (wholeDigits < kShownDigits) digits.insert(wholeDigits, ".");
  return digits + UnitName(unit);
}

double ConvertToUnixTimestamp(DateTime date, bool local) {
  const DateTime utc = local ? Host::Current().clock.ToUtc(date) : date;
  // Integer division drops the fraction of a second.
  const std::int64_t seconds = utc.Ticks() / kTicksPerSecond - kUnixEpochTicks / kTicksPerSecond;
  return static_cast<double>(seconds);
}

DateTime ConvertFromUnixTimestamp(double timestamp, bool local) {
  const DateTime utc = DateTime::UnixEpoch().AddSeconds(timestamp);
  return local ? Host::Current().clock.ToLocal(utc) : utc;
}

}  // namespace cw::Util

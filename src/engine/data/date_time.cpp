/*
 * Converts between tick counts and calendar dates, and reads and writes dates as text.
 * `std::chrono` does the calendar work on whole days; the `Civil` and `DayNumber` helpers shift
 * between its count from 1970 and the stamps' count from the year 1. `Parse` checks the parts
 * before it builds a stamp, and `ToString` walks a picture run by run through `WritePart`. Time
 * zones play no part.
 */
#include "engine/data/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "engine/data/text.h"

namespace cw {
namespace {

constexpr std::int64_t kUnixEpochDay = kUnixEpochTicks / kTicksPerDay;
constexpr std::size_t kFractionDigits = 7;

std::chrono::year_month_day Civil(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

std::chrono::year_month_day Civil(DateTime time) {
  // Ticks are never negative in a `DateTime`, so the division rounds down to the day. Day 0
  // becomes -719,162 for chrono, which is 0001-01-01.
  return std::chrono::sys_days(std::chrono::days(time.Ticks() / kTicksPerDay - kUnixEpochDay));
}

// The month must be 1 to 12. A day past the end of its month runs on into the next: 2025-02-30
// counts as 2 March.
std::int64_t DayNumber(int year, int month, int day) {
  return std::chrono::sys_days(Civil(year, month, day)).time_since_epoch().count() + kUnixEpochDay;
}

/// `run` is one letter of a picture, repeated.
std::string WritePart(DateTime time, std::string_view run) {
  // The run length is a minimum width: for March "M" gives "3" and "MM" gives "03", but December
  // is "12" in both.
  const auto padded = [&](int value) { return fmt::format("{:0{}}", value, run.size()); };
  switch (run.front()) {
    case 'y':
      return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Maps 0 to 12, 12 to 12 and 13 to 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // Padded to seven digits first, so that leading zeros survive the cut: 50 ms is 500,000
      // ticks, "0500000", and "fff" gives "050". The rest is dropped, not rounded.
      return fmt::format("{:0{}}", time.Ticks() % kTicksPerSecond, kFractionDigits)
          .substr(0, run.size());
    default:
      return std::string(run);
  }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // With this bound, a stamp plus the span still fits 64 bits before `DateTime` clamps the sum.
  constexpr double kLongest = TimeSpan(DateTime::kMaxTicks).TotalSeconds();
  if (std::isnan(seconds)) return {};
  double whole = 0;
  // Long spans have more ticks than a double can hold exactly, so whole seconds are multiplied as
  // integers and only the fraction as a double. Both parts keep the sign: -1.5 gives -1 and -0.5,
  // or -15,000,000 ticks.
  const double fraction = std::modf(std::clamp(seconds, -kLongest, kLongest), &whole);
  return TimeSpan(std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

// Only the year is clamped up front. Hours, minutes and seconds are plain sums and carry over:
// hour 24 is midnight of the next day.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : DateTime(DayNumber(std::clamp(year, 1, 9999), month, day) * kTicksPerDay +
               hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond) {}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The characters that may end each part, in step with `kLargest`. The last entry is empty, so
  // the seconds take all the remaining text.
  constexpr std::array<std::string_view, 6> kSeparators{"-/", "-/", "T ", ":", ":", ""};
  constexpr std::array<int, 6> kLargest{9999, 12, 31, 23, 59, 59};
  text = Trim(text);
  if (text.ends_with('Z')) text.remove_suffix(1);

  // Parts left out stay 0. That is right for a time of day, but a missing month or day then fails
  // the calendar check below.
  std::array<int, 6> parts{};
  for (std::size_t i = 0; i < parts.size() && !text.empty(); ++i) {
    const auto end = text.find_first_of(kSeparators[i]);
    const auto part = ParseNumber<int>(text.substr(0, end));
    if (!part || *part < 0 || *part > kLargest[i]) return std::nullopt;
    parts[i] = *part;
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  const auto [year, month, day, hour, minute, second] = parts;
  // Year 0 is valid to chrono but lies before the first tick. `ok` also refuses days that the
  // month lacks, such as 2025-02-30.
  if (year == 0 || !Civil(year, month, day).ok()) return std::nullopt;
  return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const { return static_cast<int>(Civil(*this).year()); }
int DateTime::Month() const { return static_cast<int>(unsigned{Civil(*this).month()}); }
int DateTime::Day() const { return static_cast<int>(unsigned{Civil(*this).day()}); }

std::string DateTime::ToString(std::string_view picture) const {
  std::string text;
  while (!picture.empty()) {
    const auto run = picture.substr(0, picture.find_first_not_of(picture.front()));
    text += WritePart(*this, run);
    picture.remove_prefix(run.size());
  }
  return text;
}

}  // namespace cw

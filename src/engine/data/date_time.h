#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

/// A tick is 100 ns. Stamps count them from the start of the year 1.
inline constexpr std::int64_t kTicksPerMillisecond = 10'000;
inline constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
inline constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

/// A length of time, which may be negative.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
  static TimeSpan FromSeconds(double seconds);

  constexpr std::int64_t Ticks() const { return ticks; }
  /// The parts of a clock face: `Hours` runs from 0 to 23.
  constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

  constexpr double TotalDays() const { return In(kTicksPerDay); }
  constexpr double TotalHours() const { return In(kTicksPerHour); }
  constexpr double TotalMinutes() const { return In(kTicksPerMinute); }
  constexpr double TotalSeconds() const { return In(kTicksPerSecond); }

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  constexpr double In(std::int64_t unit) const {
    return static_cast<double>(ticks) / static_cast<double>(unit);
  }

  std::int64_t ticks = 0;
};

/// A date and a time of day, held within the years 1 to 9999. It does not know its time zone.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks)
      : ticks(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }
  /// Reads "2025-03-05", "2025/03/05 12:00" or "2025-03-05T12:00:00Z".
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  /// 0 is Sunday.
  constexpr int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }
  constexpr int Hour() const { return TimeOfDay().Hours(); }
  constexpr int Minute() const { return TimeOfDay().Minutes(); }
  constexpr int Second() const { return TimeOfDay().Seconds(); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks % kTicksPerDay); }
  /// The midnight that began this day.
  constexpr DateTime Date() const { return DateTime(ticks - ticks % kTicksPerDay); }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
  DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }

  /// Runs of y, M, d, H, h, m, s and f in the picture stand for the parts; the rest is copied.
  std::string ToString(std::string_view picture = "yyyy-MM-dd HH:mm:ss") const;

  constexpr DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.Ticks()); }
  constexpr DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.Ticks()); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
  // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the comparison with 0 it writes.
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t ticks = 0;
};

}  // namespace cw

/*
 * Turns second counts and spans into labels, and reads durations and weekday names back from text.
 * Most labels take their parts from a `TimeSpan`, where hours and minutes wrap at the next unit;
 * those that let the largest unit grow divide the raw seconds instead. The translated unit
 * patterns are cached for the run along with their language, which each lookup compares before it
 * uses the cache.
 */
#include "core/time_util.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>

#include "core/debug.h"
#include "engine/base/per_run.h"
#include "engine/data/big_int.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/data/text.h"

namespace cw::TimeUtil {
namespace {

// 5,999 seconds, the last count that fits two digits of minutes.
constexpr int kLongestMinSec = 99 * kSecondsPerMinute + 59;
constexpr std::size_t kDayKeyLength = 3;
// Must keep the order of `DayOfWeek`, as an index here is cast to a day and back. The full word is
// the localization key, and its first three letters are the short key.
constexpr std::array<std::string_view, 7> kDayNames{"sunday",   "monday", "tuesday", "wednesday",
                                                    "thursday", "friday", "saturday"};

struct UnitPatterns {
  std::string language;
  // The keys are views and own no text, so they must outlive the cache. The callers pass literals.
  std::map<std::string_view, std::string> byKey;
};

/// Checks the language itself: a listener to the change could run after a label has redrawn.
const std::string& UnitPattern(std::string_view key) {
  auto& patterns = PerRun<UnitPatterns>();
  if (patterns.language != Localization::Current().Language()) OnLanguageChanged();
  // A map leaves its entries in place when others are added, so a caller can hold two patterns at
  // once. A change of language drops them all.
  const auto [entry, isNew] = patterns.byKey.try_emplace(key);
  if (isNew) entry->second = Localize(key);
  return entry->second;
}

// The 64-bit parameter keeps the product from being computed in `int`.
TimeSpan SpanOf(std::int64_t seconds) { return TimeSpan(seconds * kTicksPerSecond); }

std::string_view NameOf(DayOfWeek day) {
  // A negative value wraps to a huge index, so one comparison catches both ends of the range.
  const auto index = static_cast<std::size_t>(day);
  return index < kDayNames.size() ? kDayNames[index] : "";
}

/// The first run of digits that a unit letter follows, or else the whole token as seconds.
std::optional<BigInt> SecondsOfToken(std::string_view token) {
  // Moves past each character that is no digit, so "x12h" gives 12 hours. One token yields one
  // unit at most: "2h30m" stops at 7,200 seconds, and the parts of a duration need spaces between
  // them.
  std::size_t start = 0;
  for (std::size_t at = 0; at < token.size(); ++at) {
    if (IsDigit(token[at])) continue;
    const auto unit = token.substr(at, 1);
    if (at > start && unit.find_first_of("dhms") == 0) {
      return *BigInt::Parse(token.substr(start, at - start)) * ConvertSec(unit);
    }
    start = at + 1;
  }
  // An empty token counts as 0 and not as an error.
  return token.empty() ? BigInt() : BigInt::Parse(token);
}

}  // namespace

const std::string& timestring_day() { return UnitPattern("timestring_day"); }
const std::string& timestring_hour() { return UnitPattern("timestring_hour"); }
const std::string& timestring_min() { return UnitPattern("timestring_min"); }
const std::string& timestring_sec() { return UnitPattern("timestring_sec"); }
const std::string& timestring_per_sec() { return UnitPattern("timestring_per_sec"); }
const std::string& timestring_per_min() { return UnitPattern("timestring_per_min"); }

void OnLanguageChanged() {
  PerRun<UnitPatterns>() = {.language = Localization::Current().Language()};
}

std::string GetTimeStringFromIntSec(int timeSec, bool bigTimeOnly, bool skipSec) {
  const int leftOver = timeSec % kSecondsPerMinute;
  // Fills up the started minute: 3,601 gets 59 more and shows as one hour and one minute, and 1 to
  // 59 seconds show as one minute. A full minute gets nothing.
  const int padding = skipSec && leftOver > 0 ? kSecondsPerMinute - leftOver : 0;
  const TimeSpan time = SpanOf(std::int64_t{timeSec} + padding);

  // The smaller unit is dropped at 0, so 7,200 seconds show hours alone. Units further down never
  // appear: one day and five minutes shows just the day.
  const auto twoUnits = [bigTimeOnly](const std::string& bigUnit, int big,
                                      const std::string& smallUnit, int small) {
    std::string text = Format(bigUnit, big);
    if (!bigTimeOnly && small > 0) text += ' ' + Format(smallUnit, small);
    return std::string(Trim(text));
  };
  if (time.Days() > 0)
    return twoUnits(timestring_day(), time.Days(), timestring_hour(), time.Hours());
  if (time.Hours() > 0) {
    return twoUnits(timestring_hour(), time.Hours(), timestring_min(), time.Minutes());
  }
  if (time.Minutes() > 0) {
    return twoUnits(timestring_min(), time.Minutes(), timestring_sec(), time.Seconds());
  }
  return std::string(Trim(Format(timestring_sec(), time.Seconds())));
}

std::string GetTimeTopStringFromIntSec(int timeSec, int /*orderCnt*/) {
  const TimeSpan time = SpanOf(timeSec);
  // A count of 0 takes the day form too and gives "00D 00H ", while 90,000 gives "01D 01H ".
  if (timeSec >= kSecondsPerDay || timeSec <= 0) {
    return Format("{0:D2}D {1:D2}H ", time.Days(), time.Hours());
  }
  if (time.Hours() > 0) return Format("{0:D2}H {1:D2}M ", time.Hours(), time.Minutes());
  if (time.Minutes() > 0) return Format("{0:D2}M {1:D2}S ", time.Minutes(), time.Seconds());
  return Format("{0:D2}S ", time.Seconds());
}

std::string GetTimeHMSStringFromIntSec(int timeSec, bool isSecAvailable) {
  const TimeSpan time = SpanOf(timeSec);
  std::string text;
  // Hours come from the raw count and so pass 24: 93,725 seconds give "26H 02M 05S".
  if (timeSec >= kSecondsPerHour) text += Format("{0:D2}H ", timeSec / kSecondsPerHour);
  if (timeSec >= kSecondsPerMinute) text += Format("{0:D2}M ", time.Minutes());
  // The text is still empty only for a count below a minute, which would otherwise show nothing.
  if (isSecAvailable || text.empty()) text += Format("{0:D2}S", time.Seconds());
  return text;
}

std::string GetMinSecTimeStringFromIntSec(int timeSec) {
  const int shown = std::min(timeSec, kLongestMinSec);
  return Format("{0:d2}:{1:d2}", shown / kSecondsPerMinute, shown % kSecondsPerMinute);
}

std::string GetHourMinTimeStringFromIntSec(int timeSec) {
  // Lifts 1 to 59 seconds to a full minute, so that they show "00:01". Above that the seconds are
  // cut: 119 also shows "00:01".
  const int shown = timeSec > 0 ? std::max(timeSec, kSecondsPerMinute) : timeSec;
  return Format("{0:d2}:{1:d2}", shown / kSecondsPerHour, SpanOf(shown).Minutes());
}

std::string GetRawTimeStringFromIntSec(int timeSec) {
  const TimeSpan time = SpanOf(timeSec);
  return Format("{0:d2}:{1:d2}:{2:d2}", timeSec / kSecondsPerHour, time.Minutes(), time.Seconds());
}

std::string GetPlayTimeString(int timeSec) {
  return Format("{0}:{1:d2}", timeSec / kSecondsPerMinute, timeSec % kSecondsPerMinute);
}

std::string GetStrTimeFromSpan(TimeSpan subTime) {
  if (subTime.Days() > 0) return Format("{0:d2}d{1:d2}h", subTime.Days(), subTime.Hours());
  if (subTime.Hours() > 0) return Format("{0:d2}h{1:d2}m", subTime.Hours(), subTime.Minutes());
  // Spans below zero end up here as well and lose their sign: 65 seconds under zero give "01m05s".
  return Format("{0:d2}m{1:d2}s", std::abs(subTime.Minutes()), std::abs(subTime.Seconds()));
}

std::string GetDateTimeString(DateTime dt) {
  return LocalizeFormat("date_fmt", dt.Year(), dt.Month(), dt.Day(), dt.Hour(), dt.Minute());
}

// "1d 2h 30m" adds 86,400, 7,200 and 1,800 to 95,400. A token that cannot be read is logged and
// left out, and the others still count.
int GetSecFromString(std::string_view timeStr) {
  BigInt total;
  for (const std::string_view token : Split(timeStr, ' ')) {
    if (const auto seconds = SecondsOfToken(token)) {
      total += *seconds;
    } else {
      CW_DEBUG(LogErrorFormat("cannot parse time {0}", token));
    }
  }
  return total.ToInt();
}

int ConvertSec(std::string_view unit) {
  if (unit == "d") return kSecondsPerDay;
  if (unit == "h") return kSecondsPerHour;
  return unit == "m" ? kSecondsPerMinute : 1;
}

DayOfWeek GetDayOfWeek(std::string_view str) {
  for (std::size_t day = 0; day < kDayNames.size(); ++day) {
    // Matches the three letters alone, in either case: "Sun" is found, "sunday" is not.
    if (EqualsIgnoringCase(str, kDayNames[day].substr(0, kDayKeyLength))) {
      return static_cast<DayOfWeek>(day);
    }
  }
  CW_DEBUG(LogErrorFormat("unknown day of week type {0}", str));
  return DayOfWeek::Friday;
}

int GetDaysOfWeekIndex(std::string_view dw) { return static_cast<int>(GetDayOfWeek(dw)); }

// A value outside the week is logged and gives an empty key.
std::string GetDayOfWeekKey(DayOfWeek dw) {
  if (NameOf(dw).empty()) CW_DEBUG(LogErrorFormat("unknown day of week type {0}", dw));
  return std::string(NameOf(dw).substr(0, kDayKeyLength));
}

std::string GetDayOfWeekString(DayOfWeek day) { return Localize(NameOf(day)); }

}  // namespace cw::TimeUtil

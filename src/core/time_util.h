#pragma once

#include <string>
#include <string_view>

#include "engine/data/date_time.h"

namespace cw {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

}  // namespace cw

/// Countdowns and durations as text.
namespace cw::TimeUtil {

/// The translated unit patterns, each with "{0}" for the number.
const std::string& timestring_day();
const std::string& timestring_hour();
const std::string& timestring_min();
const std::string& timestring_sec();
const std::string& timestring_per_sec();
const std::string& timestring_per_min();
/// Forgets the cached patterns. It runs by itself whenever the language changes.
void OnLanguageChanged();

/// At most two translated units, or with `bigTimeOnly` one. `skipSec` rounds up to whole minutes.
std::string GetTimeStringFromIntSec(int timeSec, bool bigTimeOnly = false, bool skipSec = false);
/// The largest unit and the next, whatever `orderCnt` says: "01H 02M ".
std::string GetTimeTopStringFromIntSec(int timeSec, int orderCnt = 2);
/// "01H 02M 05S", or "01H 02M " without seconds. Under a minute the seconds always show.
std::string GetTimeHMSStringFromIntSec(int timeSec, bool isSecAvailable);
/// "02:05", up to "99:59".
std::string GetMinSecTimeStringFromIntSec(int timeSec);
/// "01:02". It shows "00:00" only once the time is up.
std::string GetHourMinTimeStringFromIntSec(int timeSec);
/// "26:02:05".
std::string GetRawTimeStringFromIntSec(int timeSec);
/// "62:05".
std::string GetPlayTimeString(int timeSec);
/// "01d02h", "02h05m" or "05m09s".
std::string GetStrTimeFromSpan(TimeSpan subTime);
std::string GetDateTimeString(DateTime dt);

/// Adds up a text such as "1d 2h 30m". A bare number counts as seconds.
int GetSecFromString(std::string_view timeStr);
/// The seconds in a "d", "h" or "m"; 1 for anything else.
int ConvertSec(std::string_view unit);

/// Reads "sun" to "sat". Anything else logs an error and gives Friday.
DayOfWeek GetDayOfWeek(std::string_view str);
int GetDaysOfWeekIndex(std::string_view dw);
std::string GetDayOfWeekKey(DayOfWeek dw);
/// The day's translated name.
std::string GetDayOfWeekString(DayOfWeek day);

}  // namespace cw::TimeUtil

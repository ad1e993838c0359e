/*
 * Fills a calendar with event windows and answers time questions by comparing the stored ticks
 * with the host's UTC clock. The windows come either from CheckEventPeriod, which derives them
 * from a fixed start day, or from ParseRow, which reads them from table columns; both store
 * through Add. Queries by id find the row first and then ask it for its state, while GetIsEventIdx
 * and GetEnableExchangeEvent take the first match in calendar order.
 */
#include "tables/events/event_period_info.h"

#include <array>
#include <optional>

#include "core/data_index.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "tables/metadata.h"
#include "tables/player_facts.h"
#include "tables/source/row_reader.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace {

constexpr std::array kRotation = {6, 5, 11, 8, 7, 2};
constexpr int kRotationLength = kRotation.size();
constexpr int kCycleDays = EventPeriodInfo::eventPeriod + EventPeriodInfo::eventBreak;
constexpr int kPastEvents = 4;

std::int64_t RotationStart() { return DateTime(2021, 5, 16).Ticks(); }

std::int64_t Now() { return Host::Current().clock.UtcTicks(); }

// Whole seconds left, rounded down; anything under one second, including an instant already past,
// gives -1, so 0 is never returned.
std::int64_t SecondsUntil(std::int64_t ticks) {
  const std::int64_t seconds = (ticks - Now()) / kTicksPerSecond;
  return seconds >= 1 ? seconds : -1;
}

/// Reads "yyyy-MM-dd" or "yyyy-MM-dd-HH-mm-ss".
std::optional<DateTime> ParseDate(std::string_view text) {
  const auto parts = Split(text, '-');
  if (parts.size() == 3) return DateTime::Parse(text);
  if (parts.size() != 6) return std::nullopt;
  // Six parts mean that the time is joined on with hyphens too, so the text is rebuilt with a
  // space and colons: a time of 12-30-00 becomes 12:30:00.
  return DateTime::Parse(
      fmt::format("{}-{}-{} {}:{}:{}", parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]));
}

std::int64_t ReadDate(RowReader& row, const char* column) {
  const std::string message = fmt::format("{} dont exist, key: {{1}}", column);
  return row.Try({column, message}, ParseDate).value_or(DateTime()).Ticks();
}

}  // namespace

bool EventPeriodRow::IsPreEvent() const {
  const std::int64_t now = Now();
  return pre_start < now && now < eStart;
}

bool EventPeriodRow::IsEvent() const {
  const std::int64_t now = Now();
  return eStart < now && now < eEnd;
}

bool EventPeriodRow::IsCloseEvent() const {
  const std::int64_t now = Now();
  return eStart < now && eEnd < now;
}

void EventPeriodInfo::CheckEventPeriod() {
  infos.Clear();
  const std::int64_t elapsed = Now() - RotationStart();
  // Integer division truncates toward zero, so without this return the days just before the
  // rotation would count as cycle 0.
  if (elapsed < 0) return;
  // Twenty days after the rotation start, 20 / 9 gives cycle 2, which takes id 11, starts on day
  // 18 and ends on day 26.
  const auto current = static_cast<int>(elapsed / kTicksPerDay / kCycleDays);
  // These six consecutive cycles match the six ids of the rotation, so no id is entered twice; a
  // longer span would repeat ids in a map keyed by them.
  for (int cycle = current - kPastEvents; cycle <= current + 1; ++cycle) {
    const std::int64_t start = RotationStart() + std::int64_t{cycle} * kCycleDays * kTicksPerDay;
    // Adding the length keeps the index from going negative in the first cycles: cycle -4 gives
    // index 2. The pre-event day begins exactly where the previous event ends.
    Add(kRotation[(cycle + kRotationLength) % kRotationLength], start - eventBreak * kTicksPerDay,
        start, start + eventPeriod * kTicksPerDay);
  }
}

std::vector<int> EventPeriodInfo::EventList() const {
  std::vector<int> ids;
  for (const Info& info : infos) ids.push_back(info.key);
  return ids;
}

bool EventPeriodInfo::IsPreEvent(int idx) const {
  const Info* info = GetInfo(idx);
  return info != nullptr && info->IsPreEvent();
}

bool EventPeriodInfo::IsEvent(int idx) const {
  const Info* info = GetInfo(idx);
  return info != nullptr && info->IsEvent();
}

bool EventPeriodInfo::IsClosedEvent(int idx) const {
  const Info* info = GetInfo(idx);
  return info != nullptr && info->IsCloseEvent();
}

int EventPeriodInfo::GetIsEventIdx(bool onlyEvent) const {
  for (const Info& info : infos) {
    if (info.IsEvent() || (!onlyEvent && info.IsPreEvent())) return info.key;
  }
  return 0;
}

std::string EventPeriodInfo::GetEventRemainTimeStr(int idx, bool pre) const {
  // Here pre counts down to eStart, whereas in GetEventRemainTime it counts down to pre_start.
  const std::int64_t seconds =
      pre ? GetRemainTimeToStartEvent(idx) : GetEventRemainTime(idx, false);
  return seconds > 0 ? TimeUtil::GetTimeStringFromIntSec(static_cast<int>(seconds)) : std::string();
}

std::int64_t EventPeriodInfo::GetEventRemainTime(int idx, bool pre) const {
  const Info* info = GetInfo(idx);
  return info != nullptr ? SecondsUntil(pre ? info->pre_start : info->eEnd) : -1;
}

std::int64_t EventPeriodInfo::GetRemainTimeToStartEvent(int idx) const {
  const Info* info = GetInfo(idx);
  return info != nullptr ? SecondsUntil(info->eStart) : -1;
}

int EventPeriodInfo::GetEnableExchangeEvent() const {
  for (const Info& info : infos) {
    if (info.IsCloseEvent() &&
        Metadata::Stage().GetInfo(info.key, DataIndex::FirstStageIdx) != nullptr &&
        PlayerFacts::Current().AwaitsClosingExchange(info.key)) {
      return info.key;
    }
  }
  return 0;
}

bool EventPeriodInfo::isEnableExchangeEvent(int idx) const {
  return IsClosedEvent(idx) && PlayerFacts::Current().HoldsUpgradeItem(idx);
}

int EventPeriodInfo::GetCardLookEvent() const {
  if (IsEventGame()) return CurrentGameType();
  const Info* last = nullptr;
  for (const Info& info : infos) {
    if (info.IsCloseEvent() && (last == nullptr || info.eEnd > last->eEnd)) last = &info;
  }
  if (last != nullptr) return last->key;
  const std::vector<int> ids = EventList();
  return ids.empty() ? kMainGameType : ids.front();
}

void EventPeriodInfo::ParseRow(RowReader& row) {
  const auto key = row.Key("idx");
  if (!key) return;
  if (infos.Contains(*key)) return row.LogDuplicate();
  const std::int64_t preStart = ReadDate(row, "pre_period_start");
  const std::int64_t start = ReadDate(row, "period_start");
  const std::int64_t end = ReadDate(row, "period_end");
  Add(*key, preStart, start, end);
}

void EventPeriodInfo::Add(int idx, std::int64_t preStart, std::int64_t start, std::int64_t end) {
  // The inner braces fill the base's key and the rest follows the declaration order of
  // EventPeriodRow, so swapping its tick fields would silently swap the instants.
  infos.Add({{idx}, preStart, start, end, fmt::format("event_{}_point_name", idx)});
}

}  // namespace cw

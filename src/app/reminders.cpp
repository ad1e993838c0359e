/*
 * Goes through the push table and schedules a notification for each row that has something to say
 * at this moment. ReminderOf picks the rule by row number: the chest and event rows work out their
 * own text and delay, and other rows use the table's. An empty result means no notification for
 * that row.
 */
#include "app/reminders.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "platform/local_notification.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/local_push_info.h"
#include "tables/metadata.h"

namespace cw::Reminders {
namespace {

constexpr int kIdlePressRow = 70001;
constexpr int kFreeChestRow = 70002;
constexpr int kEventEndingRow = 70004;
constexpr int kEventComingRow = 70005;
constexpr int kFreeChestSlot = 0;
constexpr std::int64_t kDay = 86400;

// The delay is in seconds, counted from the moment of scheduling.
struct Reminder {
  std::int64_t delay;
  std::string text;
};

std::optional<Reminder> FreeChest(const LocalPushRow& row) {
  const int wait = Me::Home().shopData.GetRemainingOpenFreeChestSec(kFreeChestSlot);
  // A chest that can be opened already needs no reminder.
  if (wait <= 0) return std::nullopt;
  return Reminder{wait, row.DescText()};
}

std::optional<Reminder> EventEnding(const LocalPushRow& row) {
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int event = calendar.GetIsEventIdx(/*onlyEvent=*/true);
  const std::int64_t left = calendar.GetEventRemainTime(event, /*pre=*/false);
  // With a day or less left there is no whole day to announce.
  if (event <= 0 || left <= kDay) return std::nullopt;
  const std::string title = Localize(Format("event_title_{0}", event));
  // Counts the whole days that remain after taking one off, rounded down: with 259200 seconds
  // left, (259200 - 86400) / 86400 gives 2, and with 100000 it gives 0.
  return Reminder{row.Time, Format(row.DescText(), title, (left - kDay) / kDay)};
}

// Applies only while the event's start still lies ahead. The delay is a fixed day, not the row's
// own time, and the text names the start date.
std::optional<Reminder> EventComing(const LocalPushRow& row) {
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int event = calendar.GetIsEventIdx(/*onlyEvent=*/false);
  if (event <= 0 || calendar.GetRemainTimeToStartEvent(event) <= 0) return std::nullopt;
  const DateTime start(calendar.GetInfo(event)->eStart);
  return Reminder{kDay, Format(row.DescText(), start.ToString("yyyy/MM/dd"))};
}

std::optional<Reminder> ReminderOf(const LocalPushRow& row) {
  if (row.Idx == kFreeChestRow) return FreeChest(row);
  if (row.Idx == kEventEndingRow) return EventEnding(row);
  if (row.Idx == kEventComingRow) return EventComing(row);

  const auto& stage = Me::Home().CurrentStageData;
  // The idle-press reminder is dropped once the stage reports its manager as equipped. With no
  // stage loaded, it is still sent.
  if (row.Idx == kIdlePressRow && stage && stage->IsEquipCreateManager()) return std::nullopt;
  return Reminder{row.Time, row.DescText()};
}

}  // namespace

void Schedule() {
  for (const LocalPushRow& row : Metadata::LocalPush().PushDatas()) {
    if (const auto reminder = ReminderOf(row)) {
      // The row number is passed along as the notification's number.
      LocalNotification::CallNotification(row.Idx, static_cast<double>(reminder->delay),
                                          row.TitleText(), reminder->text);
    }
  }
}

}  // namespace cw::Reminders

/*
 * Checks the event calendar, which works out from the clock a rotation of six events, nine days
 * apart: eight days of running and one of break. The tests set the host's clock, let
 * `CheckEventPeriod` lay out the entries, and then ask the calendar for lists, current events and
 * remaining times. Some move the clock again without a new layout, because the entries stay put
 * while the answers follow the clock. The long walk recomputes the rotation with `std::chrono`, so
 * that the calendar is not measured by its own arithmetic.
 */
#include <array>
#include <chrono>
#include <memory>

#include "core/time_util.h"

#include "tables/events/event_period_info.h"
#include "tables/player_facts.h"
#include "tables/stages/stage_info.h"
#include "tables/table_test.h"

namespace cw {
namespace {

class EventCalendar : public TableTest {
 protected:
  // The clock must be set first, since the entries are laid out around the time it shows.
  void StartOn(DateTime now) {
    host->clock.SetUtcNow(now);
    calendar.CheckEventPeriod();
  }

  EventPeriodInfo calendar;
};

TEST_F(EventCalendar, RotatesFromItsFirstDay) {
  StartOn(DateTime(2021, 5, 15, 23, 59, 59));
  EXPECT_TRUE(calendar.EventList().empty());
  EXPECT_EQ(calendar.GetEventRemainTime(6, false), -1);

  StartOn(DateTime(2021, 5, 16));
  // The list runs from oldest to newest: four past events, the running one (6) and the next (5).
  // Event 11 stands four turns back, and 4 * 9 = 36 days before 16 May is 10 April.
  EXPECT_EQ(calendar.EventList(), (std::vector{11, 8, 7, 2, 6, 5}));
  EXPECT_EQ(calendar.GetInfo(11)->eStart, DateTime(2021, 4, 10).Ticks());

  StartOn(DateTime(2022, 1, 1, 12));
  EXPECT_EQ(calendar.EventList(), (std::vector{8, 7, 2, 6, 5, 11}));
  EXPECT_EQ(calendar.GetIsEventIdx(true), 5);
  // Event 5 runs until 4 January, the day before 11 starts. From noon on 1 January that is two and
  // a half days, or 60 hours; the start itself is 84 hours away.
  EXPECT_EQ(calendar.GetEventRemainTime(11, true), 60 * 3600);
  EXPECT_EQ(calendar.GetRemainTimeToStartEvent(11), 84 * 3600);
  // The text counts down to the start itself, the number to the day before it.
  EXPECT_EQ(calendar.GetEventRemainTimeStr(11, true), TimeUtil::GetTimeStringFromIntSec(84 * 3600));

  StartOn(DateTime(2024, 2, 29, 12));
  EXPECT_EQ(calendar.GetIsEventIdx(true), 2);
  EXPECT_EQ(calendar.GetInfo(2)->eEnd, DateTime(2024, 3, 6).Ticks());
}

TEST_F(EventCalendar, BoundariesBelongToNeitherSide) {
  const DateTime end(2022, 1, 4);
  StartOn(end - TimeSpan(kTicksPerSecond / 2));
  EXPECT_TRUE(calendar.IsEvent(5));
  // Half a second is left, so the event still runs, but less than a whole second counts as no time
  // remaining.
  EXPECT_EQ(calendar.GetEventRemainTime(5, false), -1);
  EXPECT_EQ(calendar.GetEventRemainTimeStr(5, false), "");

  host->clock.SetUtcNow(end);
  EXPECT_FALSE(calendar.IsClosedEvent(5));
  // The end of event 5 is also the pre-start of 11, and both comparisons are strict, so at this
  // very tick neither event answers.
  EXPECT_EQ(calendar.GetIsEventIdx(false), 0);

  host->clock.SetUtcNow(end + TimeSpan(1));
  EXPECT_TRUE(calendar.IsClosedEvent(5));
  EXPECT_EQ(calendar.GetIsEventIdx(true), 0);
  EXPECT_EQ(calendar.GetIsEventIdx(false), 11);

  host->clock.SetUtcNow(DateTime(2022, 1, 5));
  EXPECT_EQ(calendar.GetIsEventIdx(false), 0);
}

/// Every day for eighty years, leap days and the 2100 that is none included, against dates that
/// the standard library works out: the six entries, and the edges of the running event.
TEST_F(EventCalendar, MatchesTheRotationOnEveryDay) {
  using namespace std::chrono;
  constexpr std::array kRotation = {6, 5, 11, 8, 7, 2};
  constexpr sys_days kFirstDay = 2021y / May / 16;
  const auto ticksOf = [](sys_days day) {
    return kUnixEpochTicks + day.time_since_epoch().count() * kTicksPerDay;
  };
  for (sys_days day = kFirstDay - days(3); day <= sys_days(2101y / March / 31); day += days(1)) {
    const year_month_day date(day);
    const DateTime noon(static_cast<int>(date.year()), static_cast<int>(unsigned(date.month())),
                        static_cast<int>(unsigned(date.day())), 12);
    const std::string when = noon.ToString("yyyy-MM-dd");
    ASSERT_EQ(noon.Ticks(), ticksOf(day) + 12 * kTicksPerHour) << when;
    StartOn(noon);
    const auto elapsed = (day - kFirstDay).count();
    if (elapsed < 0) {
      ASSERT_TRUE(calendar.EventList().empty()) << when;
      continue;
    }
    const auto cycle = static_cast<int>(elapsed / 9);
    const sys_days start = kFirstDay + days(9 * cycle);
    std::vector<int> ids;
    for (int k = -4; k <= 1; ++k) {
      // Adding 6 keeps the index from going negative: in cycle 0, k = -4 gives place 2, which is
      // event 11.
      const int id = kRotation[(cycle + k + 6) % 6];
      ids.push_back(id);
      const sys_days eventStart = start + days(9 * k);
      const EventPeriodRow* info = calendar.GetInfo(id);
      ASSERT_NE(info, nullptr) << when << " event " << id;
      ASSERT_EQ(info->pre_start, ticksOf(eventStart - days(1))) << when << " event " << id;
      ASSERT_EQ(info->eStart, ticksOf(eventStart)) << when << " event " << id;
      ASSERT_EQ(info->eEnd, ticksOf(eventStart + days(8))) << when << " event " << id;
    }
    ASSERT_EQ(calendar.EventList(), ids) << when;
    const bool isBreak = elapsed % 9 == 8;
    ASSERT_EQ(calendar.GetIsEventIdx(true), isBreak ? 0 : ids[4]) << when;
    ASSERT_EQ(calendar.GetIsEventIdx(false), isBreak ? ids[5] : ids[4]) << when;

    // The edges are tried once per cycle, on its first day. `at` moves only the clock, so
    // `running` keeps its dates.
    if (elapsed % 9 != 0) continue;
    const EventPeriodRow& running = *calendar.GetInfo(ids[4]);
    const auto at = [&](std::int64_t ticks) { host->clock.SetUtcNow(DateTime(ticks)); };
    at(running.pre_start);
    ASSERT_FALSE(running.IsPreEvent()) << when;
    at(running.eStart - 1);
    ASSERT_TRUE(running.IsPreEvent()) << when;
    at(running.eStart);
    ASSERT_FALSE(running.IsPreEvent() || running.IsEvent()) << when;
    at(running.eStart + 1);
    ASSERT_TRUE(running.IsEvent()) << when;
    at(running.eEnd);
    ASSERT_FALSE(running.IsEvent() || running.IsCloseEvent()) << when;
    at(running.eEnd + 1);
    ASSERT_TRUE(running.IsCloseEvent()) << when;
  }
}

TEST_F(EventCalendar, TheOldestPlayedEventWithStagesIsExchangedFirst) {
  struct Player : PlayerFacts {
    bool AwaitsClosingExchange(int eventId) const override { return eventId != 7; }
  };
  StartOn(DateTime(2022, 1, 1));
  for (const char* event : {"7", "2", "6", "5"})
    Parse<StageInfo>({{{"idx", "20101"}, {"event_type", event}}});
  // Event 8 is the oldest on the list but gets no stage row, and `Player` rules out 7, which
  // leaves 2. Until a player is connected the answer is 0.
  EXPECT_EQ(calendar.GetEnableExchangeEvent(), 0);
  PlayerFacts::Connect(std::make_unique<Player>());
  EXPECT_EQ(calendar.GetEnableExchangeEvent(), 2);
}

TEST_F(EventCalendar, CanBeReadFromATable) {
  EXPECT_TRUE(calendar.Parsing({{{"idx", "3"},
                                 {"pre_period_start", "2025-03-01"},
                                 {"period_start", "2025-03-02"},
                                 {"period_end", "2025-03-05-12-00-30"}}}));
  // The end may carry a time of day; here it is thirty seconds past the noon at which the host's
  // clock stands.
  EXPECT_EQ(calendar.GetEventRemainTime(3, false), 30);
}

}  // namespace

}  // namespace cw

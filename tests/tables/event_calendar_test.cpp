#include <memory>

#include "tables/events/event_period_info.h"
#include "tables/player_facts.h"
#include "tables/stages/stage_info.h"
#include "tables/table_test.h"

namespace cw {
namespace {

class EventCalendar : public TableTest {
 protected:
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
  EXPECT_EQ(calendar.EventList(), (std::vector{11, 8, 7, 2, 6, 5}));
  EXPECT_EQ(calendar.GetInfo(11)->eStart, DateTime(2021, 4, 10).Ticks());

  StartOn(DateTime(2022, 1, 1, 12));
  EXPECT_EQ(calendar.EventList(), (std::vector{8, 7, 2, 6, 5, 11}));
  EXPECT_EQ(calendar.GetIsEventIdx(true), 5);
  EXPECT_EQ(calendar.GetEventRemainTime(11, true), 60 * 3600);
  EXPECT_EQ(calendar.GetRemainTimeToStartEvent(11), 84 * 3600);

  StartOn(DateTime(2024, 2, 29, 12));
  EXPECT_EQ(calendar.GetIsEventIdx(true), 2);
  EXPECT_EQ(calendar.GetInfo(2)->eEnd, DateTime(2024, 3, 6).Ticks());
}

TEST_F(EventCalendar, BoundariesBelongToNeitherSide) {
  const DateTime end(2022, 1, 4);
  StartOn(end - TimeSpan(kTicksPerSecond / 2));
  EXPECT_TRUE(calendar.IsEvent(5));
  EXPECT_EQ(calendar.GetEventRemainTime(5, false), -1);
  EXPECT_EQ(calendar.GetEventRemainTimeStr(5, false), "");

  host->clock.SetUtcNow(end);
  EXPECT_FALSE(calendar.IsClosedEvent(5));
  EXPECT_EQ(calendar.GetIsEventIdx(false), 0);

  host->clock.SetUtcNow(end + TimeSpan(1));
  EXPECT_TRUE(calendar.IsClosedEvent(5));
  EXPECT_EQ(calendar.GetIsEventIdx(true), 0);
  EXPECT_EQ(calendar.GetIsEventIdx(false), 11);

  host->clock.SetUtcNow(DateTime(2022, 1, 5));
  EXPECT_EQ(calendar.GetIsEventIdx(false), 0);
}

TEST_F(EventCalendar, TheOldestPlayedEventWithStagesIsExchangedFirst) {
  struct Player : PlayerFacts {
    bool AwaitsClosingExchange(int eventId) const override { return eventId != 7; }
  };
  StartOn(DateTime(2022, 1, 1));
  for (const char* event : {"7", "2", "6", "5"})
    Parse<StageInfo>({{{"idx", "20101"}, {"event_type", event}}});
  EXPECT_EQ(calendar.GetEnableExchangeEvent(), 0);
  PlayerFacts::Connect(std::make_unique<Player>());
  EXPECT_EQ(calendar.GetEnableExchangeEvent(), 2);
}

TEST_F(EventCalendar, CanBeReadFromATable) {
  EXPECT_TRUE(calendar.Parsing({{{"idx", "3"},
                                 {"pre_period_start", "2025-03-01"},
                                 {"period_start", "2025-03-02"},
                                 {"period_end", "2025-03-05-12-00-30"}}}));
  EXPECT_EQ(calendar.GetEventRemainTime(3, false), 30);
}

}  // namespace

}  // namespace cw

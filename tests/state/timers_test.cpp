/*
 * Checks what depends on time or on thresholds: daily renewals, cool-downs, hires, pass steps,
 * event exchanges and races. The tests move the host's clock by seconds, without real waiting, and
 * look one second before a limit and then right at it. Where the numbers matter, Tuning is set
 * first, so that the limits are known to the test. Kill and Quit show which state outlives the
 * process.
 */
#include <functional>

#include "state/state_test.h"
#include "state/storage/record_keys.h"
#include "tables/events/event_period_info.h"

namespace cw {
namespace {

using TimersTest = StateTest;

constexpr int kHour = 3600;

TEST_F(TimersTest, DailyThingsRenewAtLocalMidnight) {
  // The host's day starts the test at noon, which nine hours of offset turn into 21:00 local time.
  // Local midnight is thus three hours away, while the UTC day does not change.
  host->clock.SetLocalOffset(TimeSpan(9 * kTicksPerHour));
  ASSERT_TRUE(Home().IsResetAvailable() && Home().IsResetAdTicketAvailable());
  Home().ResetRemainAdActivationCount();
  Home().ResetRemainAdTicketBuyCount();
  Home().ReduceRemainAdActivationTime();
  Home().RewardDaily();
  Home().SetRecevedShareTime();
  EXPECT_EQ(Home().GetAdActivationTimeIndex(), 1);

  // 23:59:59 local time: everything used up above must still be closed.
  host->clock.Advance(3 * kHour - 1);
  EXPECT_FALSE(Home().IsResetAvailable() || Home().IsResetAdTicketAvailable() ||
               Home().PossibleReward() || Home().CheckShowSocialShare());
  host->clock.Advance(1);
  EXPECT_TRUE(Home().IsResetAvailable() && Home().IsResetAdTicketAvailable() &&
              Home().CheckShowSocialShare());

  // Past the ladder's end, the day counts but pays nothing.
  Home().RewardDaily();
  // A second claim on the same day changes nothing. The count of 2 is one for each day, and the 50
  // items are the first day's pay.
  Home().RewardDaily();
  EXPECT_EQ(Home().DailyRewardCount, 2);
  EXPECT_EQ(Home().GetUpgradeItem(), 50);
}

TEST_F(TimersTest, AShareDoesNotBlockTheSameDayOfTheNextMonth) {
  Home().SetRecevedShareTime();
  // From 5 March to 5 April: the day of the month is the same again, so comparing that number
  // alone would block the share.
  host->clock.Advance(31 * 24 * kHour);
  EXPECT_TRUE(Home().CheckShowSocialShare());
}

TEST_F(TimersTest, FreeGemsCoolDown) {
  Home().OfferwallAdsRewardTimer = host->clock.UtcTicks();
  host->clock.Advance(600);
  // 600 seconds of an hour have passed, so 3000 remain. When they are over too, the reward is
  // ready at that very second.
  EXPECT_EQ(Home().GetOfferwallAdsTime(), 3000);
  host->clock.Advance(3000);
  EXPECT_TRUE(Home().IsOfferwallAdsReward());
}

TEST_F(TimersTest, HiresRunOutAndReturnAfterTheCoolDown) {
  EventData& hires = Home().eventData;
  for (int layer = 0; layer < 3; ++layer) {
    EXPECT_TRUE(hires.EmployPartTime(layer, 300));
    // Three times 600 makes a cool-down of 1800 seconds.
    hires.EmployCoolTimeSec += 600;
  }
  // The time away counts: the game starts again one second before the 1800 are over, and hiring is
  // still refused.
  Quit(1799);
  EXPECT_FALSE(Home().eventData.EmployPartTime(1, 300));
  host->clock.Advance(1);
  EXPECT_TRUE(Home().eventData.EmployPartTime(1, 300));
  // The full allowance of three is back, less the hire just made.
  EXPECT_EQ(Home().eventData.RemainEmployCnt(), 2);
}

TEST_F(TimersTest, HiringIsIntroducedOnceWhenMostSeatsAreTaken) {
  struct : FloorPort, Tracked {
  } floor;
  Tuning().parttime_start_manager = 2;
  EventData& hires = SwitchRecord(kEvent).eventData;
  // Gives the game a floor to talk to, though none is built. It is declared first, so it outlives
  // its use in this test.
  Ports::Connect<FloorPort>(&floor);
  EXPECT_FALSE(hires.EnableEmployPartTime());

  Stage().EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  // Asks twice in a row: the answer stays true, but the popup is counted once.
  EXPECT_TRUE(hires.EnableEmployPartTime() && hires.EnableEmployPartTime());
  EXPECT_EQ(screen->partTimePopups, 1);
}

TEST_F(TimersTest, APassStepWaitsOnEitherTrack) {
  EventData& event = SwitchRecord(kEvent).eventData;
  event.AddPoint(15);
  // 20 is more than the 15 points held, so nothing moves. Had the 15 been moved instead, the step
  // at 10 would have been reached.
  event.SetPointToPassPoint(20);
  EXPECT_FALSE(event.IsRewardAvailable());
  event.SetPointToPassPoint(10);
  EXPECT_TRUE(event.IsRewardAvailable());
  // The free track's step is claimed, so nothing waits until the premium track opens with the same
  // step unclaimed.
  event.pointRewardCnt = 1;
  EXPECT_FALSE(event.IsRewardAvailable());
  event.isPremium = true;
  EXPECT_TRUE(event.IsRewardAvailable());
  event.AddPoint(-100);
  EXPECT_EQ(event.point, 0);
}

TEST_F(TimersTest, AnEndedEventAwaitsItsExchangeOnceItWasPlayedOrHoldsWhatTheExchangeGives) {
  struct Case {
    const char* what;
    std::function<void(UserData&)> arrange;
    bool awaits;
  };
  const Case cases[] = {
      {"nothing", [](UserData&) {}, false},
      {"a line opened", [](UserData& record) { record.AddOpennedFactory(1); }, true},
      // Bought from the main game, with the event never entered.
      {"seeds", [](UserData& record) { record.AddItemCount(kNut, 2); }, true},
      {"too few seeds to trade", [](UserData& record) { record.AddItemCount(kNut, 1); }, false},
      {"a pass step reached", [](UserData& record) { record.eventData.pointPassValue = 10; }, true},
      {"every step reached claimed",
       [](UserData& record) {
         // 20 points reach the steps at 10 and 20, and both are claimed. In the next case the
         // premium track has claimed one of the two, so one still waits.
         record.eventData.pointPassValue = 20;
         record.eventData.pointRewardCnt = 2;
       },
       false},
      {"a premium step unclaimed",
       [](UserData& record) {
         record.eventData.pointPassValue = 20;
         record.eventData.pointRewardCnt = 2;
         record.eventData.pointRewardPreCnt = 1;
         record.eventData.isPremium = true;
       },
       true},
      {"seeds, exchanged",
       [](UserData& record) {
         // Plenty to trade, but an exchange that is already settled outweighs it.
         record.AddItemCount(kNut, 1000);
         record.eventData.isCloseExChange = true;
       },
       false},
  };
  // At this rate two seeds are enough for a trade and one is not, which separates the two seed
  // cases above.
  Tuning().event_trade_nut = 50;
  for (const Case& c : cases) {
    // A record of its own for each case: the one before may have saved itself.
    host->preferences.DeleteKey(RecordKey(kClosedEvent));
    // Drops the record in memory as well as the stored one; either could carry the last case into
    // this one.
    Me::RemoveEventHome(kClosedEvent);
    c.arrange(Me::GetHomeType(kClosedEvent));
    EXPECT_EQ(Metadata::EventPeriod().GetEnableExchangeEvent(), c.awaits ? kClosedEvent : 0)
        << c.what;
  }
}

TEST_F(TimersTest, ARaceEndsAfterItsPeriod) {
  Tuning().relay_race_period = 600;
  StageRaceData& race = Home().raceData;
  race.startRace();
  // The period covers seconds 0 to 599 of the race, and second 600 is already past it.
  host->clock.Advance(599);
  EXPECT_EQ(race.getRaceType(), StageRaceData::kRunning);
  host->clock.Advance(1);
  EXPECT_EQ(race.getRaceType(), StageRaceData::kEnded);
}

TEST_F(TimersTest, AStoppedReelSurvivesAKilledProcess) {
  Home().bingoSpinData.SetFixedSpin(1, 2);
  // No save comes before the end of the process, so fixing the reel must have stored it. Reel 0,
  // never fixed, must not pick up a value.
  Kill();
  EXPECT_EQ(Home().bingoSpinData.GetFixedSpin(1), 2);
  EXPECT_EQ(Home().bingoSpinData.GetFixedSpin(0), BingoSpinData::kNotFixed);
}

}  // namespace
}  // namespace cw

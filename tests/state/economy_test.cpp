#include "engine/data/text.h"
#include "state/game_time.h"
#include "state/state_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EconomyTest : public StateTest {
 protected:
  /// Revenue x1.05 and a sale of 12.7 per cent; each line's manager multiplies by 3.
  static void CompleteCardSet() {
    for (const int idx : {kManagerA, kManagerB}) {
      Home().CreateCard(idx);
      Home().GetCard(idx)->Level = 2;
    }
    // The levels were set directly and not through AddLevel, so the effects of the card set have
    // to be worked out again here.
    Home().refreshRelatedValue();
  }

  static UserData& EnterEventWithStation() {
    UserData& event = SwitchRecord(kEvent);
    event.eventData.pointLevel = 1;
    event.eventData.SetManager(true);
    return event;
  }
};

TEST_F(EconomyTest, TheSlowestLineSoFarLimitsTheCakes) {
  // Nothing is open yet, so the plain estimate is 0. With the last argument true, the press and
  // both lines count as if they were running.
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, false, false), 0);
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, false, true), 40 * 5 + 10 * 10 + 10 * 25);

  // The press makes 40 cakes, line 1 with two slots works 15, and line 2 could work 25.
  StaffStage(Home());
  Line(1).OpenSlot();
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, true, false), 40 * 5 + 15 * 10 + 15 * 25);

  Line(1).EquipManager(FactoryData::kNoManager);
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, true, false), 40 * 5);
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, false, false), 40 * 5 + 15 * 10 + 15 * 25);
  Line(1).IsOpened = false;
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, false, false), 40 * 5);

  Stage().CreateFactoryLevel = 5;
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, false, true), 0) << "a press without speed";
}

TEST_F(EconomyTest, TheRougherEstimateHasItsOwnBasePriceAndSlotRule) {
  StaffStage(Home());
  Line(1).OpenSlot();
  EXPECT_EQ(Stage().GetIdleGold(100, true, false), 40 * 2 + 20 * 10 + 20 * 25);
}

TEST_F(EconomyTest, APartTimeWorkerCountsUntilLeaving) {
  StaffStage(Home());
  Line(1).EquipManager(DataIndex::PartTimeManagerIdx);
  const std::int64_t left = GameTime::UtcSeconds();
  host->clock.Advance(3600);
  EXPECT_EQ(Stage().GetOfflineGoldTemp(3600, true, false), 1440 * 5) << "no entry";

  for (const auto& [leaves, cakes] : {std::pair(600, 60), {-600, 0}, {3600, 360}}) {
    Home().eventData.EmployState[1] = left + leaves;
    EXPECT_EQ(Stage().GetOfflineGoldTemp(3600, true, false), 1440 * 5 + cakes * 35) << leaves;
  }
}

TEST_F(EconomyTest, CardsAndStageMultiplyWithoutWrapping) {
  Home().ClearStage(true);
  CompleteCardSet();
  // The base of 25 is multiplied by 3 for the manager and by 4 for the second stage. The press's
  // 200 in the next sum takes neither factor.
  EXPECT_EQ(Line(2).AddValue(), 25 * 3 * 4);
  // In single precision, 1.05 comes to 104 per cent.
  EXPECT_EQ(Stage().GetOfflineGoldTemp(100, false, true), (200 + 1200 + 3000) * 104 / 100);

  Home().CreateCard(kMachineCard);
  Home().GetCard(kManagerA)->Level = 3;
  // The manager's 2,000,000,000 times the machine card's 2 no longer fits in 32 bits.
  EXPECT_EQ(Line(1).BonusValue(), 4'000'000'000);
}

TEST_F(EconomyTest, BulkPricesStopAtTheGoldAndAtTheCap) {
  const struct {
    // With too little gold the answer is still the price of one level. 300 gold pays for 100 +
    // 200, and 9999 buys 100 + 200 + 400 and ends at level 4, where the price becomes 0 and the
    // count stays 1.
    int gold, price, levels;
  } cases[] = {{0, 100, 1}, {299, 100, 1}, {300, 300, 2}, {9999, 700, 3}};
  int levels = 0;
  for (const auto& c : cases) {
    Stage().gold = c.gold;
    EXPECT_EQ(Stage().GetMaxMoldUpgradePrice(levels), c.price);
    EXPECT_EQ(levels, c.levels);
  }
  Stage().UpgradeCreateFactoryLevel(levels);
  EXPECT_EQ(Stage().GetMaxMoldUpgradePrice(levels), 0);
  EXPECT_EQ(levels, 1);
}

TEST_F(EconomyTest, LinePricesTakeTheLayerFactorAndTheSale) {
  CompleteCardSet();
  Stage().gold = 9999;
  int levels = 0;
  // Level 2 costs 199: 616 with the sale first, as in bulk, but 613 with the factor first.
  EXPECT_EQ(Line(2).GetMaxUpgradeValuePrice(3, levels), 305 + 616);
  EXPECT_EQ(levels, 2);
  Line(2).UpgradeLevel(1);
  // The 12.7 per cent counts as a whole 12: 199 x 3.5 = 696.5, and 88 per cent of that is 612.92,
  // rounded to 613.
  EXPECT_EQ(Line(2).GetUpgradeValuePrice(), 613);

  EXPECT_EQ(Line(2).GetOpenFactoryPrice(), 500);
  EXPECT_EQ(Line(2).GetOpenSlotPrice(), 35);
  EXPECT_EQ(Stage().GetManagerPrice(1), 30);
  EXPECT_EQ(Stage().GetManagerPrice(2), 15);
}

TEST_F(EconomyTest, SpeedInvestmentsAfterAnotherKindDoNotCount) {
  EventData& event = SwitchRecord(kEvent).eventData;
  event.investLevel = {0};
  // Index 0 has two steps, so the third call adds nothing, and index 9 does not exist. Step two's
  // 40 per cent replaces the first 20 and gives 2.5 x 0.6 = 1.5; the 50 per cent at index 2
  // follows another kind and is left out.
  for (const int index : {0, 0, 0, 1, 2, 9}) event.InvestLevelUp(index);
  EXPECT_THAT(event.investLevel, ElementsAre(2, 1, 1));
  EXPECT_EQ(Stage().Speed(), 1.5f);
  EXPECT_EQ(Stage().GetMoldUpgradePrice(), 95);
}

TEST_F(EconomyTest, TheOfflineOfferKeepsToItsLimitsAndCountsBoostedTimeTwice) {
  const struct {
    int boost, away, sec, extra;
  } cases[] = {{0, 299, 0, 0},       {0, -900, 0, 0},        {600, 300, 300, 0},
               {600, 301, 301, 301}, {600, 7200, 7200, 600}, {20000, 172800, 28800, 20000}};
  StaffStage(Home());
  for (const auto& c : cases) {
    Home().SetMultiplierActivationTime(c.boost);
    // The restart gives the test a new screen, so each round sees just its own offer, while the
    // staffed stage comes back from the record.
    Quit(c.away);
    Home().UpdateOfflineValue();
    if (c.sec == 0) {
      EXPECT_THAT(screen->offers, IsEmpty());
      continue;
    }
    const int span = c.sec + c.extra;
    // Cakes are rounded down before they are priced. For 7200 seconds and 600 extra, 3120 x 5 +
    // 780 x 35 = 42900.
    const RecordingScreen::OfflineOffer offer{c.sec, c.extra, span * 2 / 5 * 5 + span / 10 * 35};
    EXPECT_THAT(screen->offers, ElementsAre(offer)) << c.away;
  }
}

TEST_F(EconomyTest, TheBoostRunsDownWhileStoredAndIsNeverNegative) {
  // A clock that was set back, as in the last pair, must not lengthen the boost.
  for (const auto& [away, left] : {std::pair(250, 350), {900, 0}, {-100, 600}}) {
    Home().SetMultiplierActivationTime(600);
    Quit(away);
    EXPECT_EQ(Home().MultiplierActivationTime(), left);
  }
  // Older saves may hold a boost that was run down past zero.
  Home().SetMultiplierActivationTime(0);
  Quit(3000);
  ASSERT_THAT(Home().ToText(), testing::HasSubstr(R"("_strMultiplierActivationTime":"0")"));
  StartFrom(ReplaceAll(Home().ToText(), R"("_strMultiplierActivationTime":"0")",
                       R"("_strMultiplierActivationTime":"-5")"));
  EXPECT_EQ(Home().MultiplierActivationTime(), 0);
  EXPECT_EQ(Home().OriginMultiplierActivationtime, 0);
  Home().UpdateOfflineValue();
  EXPECT_EQ(screen->offers.at(0).sec, 3000);
  EXPECT_EQ(screen->offers.at(0).extraSec, 0);

  Home().SetMultiplierActivationTime(-5);
  // The addition starts from 0 and not from -5, otherwise 295 would be left.
  Home().AddMultiplierActivationTime(300);
  EXPECT_EQ(Home().MultiplierActivationTime(), 300);
  EXPECT_EQ(Home().MultiplierActivationTime_RewardCheck, 300);
}

TEST_F(EconomyTest, AnAbsenceIsOfferedUntilPaidAndNeverAfter) {
  Quit(1000);
  // Opening the popup pays nothing. As it is never closed, the next absence is added to this one:
  // 1000 + 1000.
  Home().OnOfflinePopupOpened();
  Quit(1000);
  Home().UpdateOfflineValue();
  EXPECT_EQ(screen->offers.at(0).sec, 2000);

  Home().OnOfflinePopupOpened();
  Home().OnOfflinePopupClosed();
  Home().SaveData();
  // Kill does not reset the offline time as Quit does, so the saved record itself must show that
  // the absence was paid.
  Kill();
  Home().UpdateOfflineValue();
  EXPECT_THAT(screen->offers, IsEmpty());
}

TEST_F(EconomyTest, TheStationsBoxIsFilledOnceForAnySpan) {
  EnterEventWithStation();
  host->clock.Advance(1000);
  Home().UpdateOfflineValue();
  Home().OnOfflinePopupOpened();
  // A cycle of 10 seconds brings 1 x 5 points, so 1000 seconds give 500. The later spans add 200
  // and 300, while the offer, still unpaid, grows to the full 2000 seconds.
  EXPECT_EQ(Home().eventData.pointBox, 500);

  Home().ResetOfflineRewardTime();
  host->clock.Advance(400);
  Home().UpdateOfflineValue();
  EXPECT_EQ(Home().eventData.pointBox, 700);

  Quit(600);
  SwitchRecord(kEvent).UpdateOfflineValue();
  EXPECT_EQ(Home().eventData.pointBox, 1000);
  EXPECT_EQ(screen->offers.at(0).sec, 2000);
}

TEST_F(EconomyTest, BoxPointsAreCappedPerBoxAndNeedACycleTime) {
  UserData& event = EnterEventWithStation();
  event.CreateCard(kManagerA);
  event.GetCard(kManagerA)->Level = 3;
  host->clock.Advance(1000);
  event.UpdateOfflineValue();
  // One box would hold 5 x 2,000,000,000 points and is cut to 2,147,483,647, the largest int. The
  // 100 boxes are then added up without a cap.
  EXPECT_EQ(event.eventData.SetBoxToPoint(), 214'748'364'700);

  // Level 2 has a cycle time of 0, which must give no points instead of a division by zero.
  event.eventData.AddPointLevel(1);
  host->clock.Advance(1000);
  event.UpdateOfflineValue();
  EXPECT_EQ(event.eventData.pointBox, 0);
}

}  // namespace
}  // namespace cw

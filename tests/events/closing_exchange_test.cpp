#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/picture.h"
#include "events/entry/closing_exchange.h"
#include "progression/cards/card_look.h"
#include "state/tuning.h"
#include "support/record_fixture.h"
#include "support/test_host.h"
#include "tables/cards/card_info.h"
#include "tables/events/event_period_info.h"
#include "tables/rewards/item_info.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Closed on the test host's first day.
constexpr int kEvent = 8;
constexpr int kNut = DataIndex::UpgradeCardItem;
constexpr int kGems = DataIndex::FreeCashIdx;
constexpr int kTimeWarp = 10401;
constexpr int kChest = 90001;
constexpr int kEventChest = 94001;
constexpr int kEventCard = 59011;
constexpr int kWarpSeconds = 2'000'000'000;

std::string Step(int need, int type, int idx, int value, int preType, int preIdx, int preValue) {
  return fmt::format(
      R"({{"type": "{}", "point_value": "{}", "reward_nor_type": "{}", "reward_nor_idx": "{}",
          "reward_nor_value": "{}", "reward_pre_type": "{}", "reward_pre_idx": "{}",
          "reward_pre_value": "{}"}})",
      kEvent, need, type, idx, value, preType, preIdx, preValue);
}

/// Seven steps of 10 points each. The nuts of the premium track come as a pack, the sixth step
/// is out of reach, and the seventh gives an event chest, which holds an event card.
std::string Pass() {
  return "[" + Step(10, 101, kNut, 5, 211, kGems, 10) + "," +
         Step(20, 211, kGems, 3, 111, kNut, 50) + "," +
         Step(30, 801, kTimeWarp, kWarpSeconds, 211, kGems, 7) + "," +
         Step(40, 101, kNut, 4, 900, kChest, 1) + "," + Step(50, 211, kGems, 1, 211, kGems, 1) +
         "," + Step(60, 101, kNut, 99, 211, kGems, 99) + "," +
         Step(70, 900, kEventChest, 1, 900, kEventChest, 1) + "]";
}

class ClosingExchangeTest : public testing::Test {
 protected:
  ClosingExchangeTest() {
    for (const char* table : {"Metas/Event_PointPass.json", "Metas/Event_PointPass_CN.json"}) {
      host->assets.Overlay(table, Pass());
    }
    StartRecords();
    Tuning().event_trade_nut = 30;
    main.AddItemCount(kNut, 100);
  }

  /// The player is in the ended event's game, with five steps reached.
  EventData& Inside(int claimed, int premiumClaimed, bool premium, int nuts) {
    UserData& record = SwitchRecord(kEvent);
    record.AddItemCount(kNut, nuts);
    EventData& event = record.eventData;
    event.pointPassValue = 50;
    event.pointRewardCnt = claimed;
    event.pointRewardPreCnt = premiumClaimed;
    event.isPremium = premium;
    return event;
  }

  LogCapture log;
  TestHost host;
  UserData& main = Me::GetBaseHome();
  ClosingExchange exchange{kEvent};
};

TEST_F(ClosingExchangeTest, ListsEachItemOnceWithTheMainRecordsCountBeforeIt) {
  ASSERT_TRUE(Metadata::EventPeriod().IsClosedEvent(kEvent));
  Inside(/*claimed=*/2, /*premiumClaimed=*/1, /*premium=*/true, /*nuts=*/7);
  EXPECT_EQ(exchange.getNutChangeValue(), 2);
  // Premium steps 1 to 4 and free steps 2 to 4, with the two traded nuts on the nut line.
  EXPECT_THAT(exchange.getPassRewardList(/*boxOpen=*/false),
              ElementsAre(RewardData(kNut, 50 + 4 + 2, 100, 111),
                          RewardData(kTimeWarp, kWarpSeconds, 0, 801),
                          RewardData(kGems, 7 + 1 + 1, 0, 211), RewardData(kChest, 1, 0, 900)));
  // The traded nuts are shown apart, also when the pass's nuts came as a pack.
  EXPECT_THAT(exchange.PassRewardsByType(),
              ElementsAre(Pair(900, 1), Pair(801, kWarpSeconds), Pair(211, 9), Pair(111, 54)));
}

TEST_F(ClosingExchangeTest, PaysTheMainRecordOnceAndTurnsTimeIntoTheMainStagesGold) {
  EventData& event = Inside(2, 1, true, 7);
  const BigInt warpGold = main.CurrentStageData->GetOfflineGoldTemp(kWarpSeconds, false, true);
  ASSERT_GT(warpGold, BigInt(std::numeric_limits<int>::max()));
  const BigInt goldBefore = main.GetGold();

  const RewardList paid = exchange.Exchange();
  EXPECT_EQ(main.GetGold() - goldBefore, warpGold);
  BigInt nuts = 0;
  for (const RewardData& line : paid) {
    EXPECT_NE(line.Idx, kChest) << "chests are paid opened";
    if (line.Idx == kNut) nuts += line.Amount;
  }
  // The chest adds nuts of its own to the 56.
  EXPECT_GT(nuts, BigInt(56));
  EXPECT_EQ(BigInt(main.GetItemCount(kNut)), nuts + 100);
  EXPECT_EQ(main.GetItemCount(kGems), 9);

  EXPECT_EQ(event.pointRewardCnt, 5);
  EXPECT_EQ(event.pointRewardPreCnt, 5);
  EXPECT_EQ(Me::Home().GetUpgradeItem(), 0);
  EXPECT_TRUE(event.isCloseExChange);
  EXPECT_TRUE(exchange.getPassRewardList(/*boxOpen=*/false).empty());
  EXPECT_TRUE(exchange.Exchange().empty());
  EXPECT_EQ(main.GetItemCount(kGems), 9);
}

TEST_F(ClosingExchangeTest, WithoutThePremiumPassOnlyTheFreeStepsArePaid) {
  EventData& event = Inside(3, 1, /*premium=*/false, 0);
  EXPECT_THAT(exchange.getPassRewardList(/*boxOpen=*/false),
              ElementsAre(RewardData(kNut, 4, 100, 101), RewardData(kGems, 1, 0, 211)));
  exchange.Exchange();
  EXPECT_EQ(event.pointRewardCnt, 5);
  EXPECT_EQ(event.pointRewardPreCnt, 1);
}

TEST_F(ClosingExchangeTest, NothingOwedOnlyMarksTheEventExchanged) {
  EventData& event = Inside(5, 5, true, /*nuts=*/3);
  EXPECT_EQ(exchange.getNutChangeValue(), 0);
  EXPECT_TRUE(exchange.PassRewardsByType().empty());
  EXPECT_TRUE(exchange.Exchange().empty());
  EXPECT_TRUE(event.isCloseExChange);
  EXPECT_EQ(main.GetItemCount(kNut), 100);
}

TEST_F(ClosingExchangeTest, AnEventCardBroughtHomeIsDrawnWithAnEventsPictures) {
  Inside(5, 5, true, 0).pointPassValue = 70;
  exchange.Exchange();
  SwitchRecord(kMainGameType);
  ASSERT_TRUE(main.GetCard(kEventCard)) << "the event chest's card is paid to the main record";

  // The main game has no event art of its own: the card wears the event's that ended last.
  const int look = Metadata::EventPeriod().GetCardLookEvent();
  ASSERT_NE(look, kMainGameType);
  ASSERT_TRUE(Metadata::EventPeriod().IsClosedEvent(look));
  const CardRow& card = *Metadata::Card().GetInfo(kEventCard);
  EXPECT_EQ(card.GetAni_Idle(), fmt::format("Crew_{}_{}_01_Idle", kEventCard, look));
  EXPECT_EQ(card.GetAniPath(true), fmt::format("Crew_{}_{}_Card", kEventCard, look));
  for (const std::string& picture :
       {Metadata::Item().GetInfo(kEventCard)->Img(), CardMachineBadge(card)}) {
    EXPECT_TRUE(Picture::Exists(picture)) << picture;
  }

  // Inside an event game its cards keep that game's look.
  SwitchRecord(kEvent);
  EXPECT_EQ(Metadata::Item().GetInfo(kEventCard)->Img(),
            fmt::format("Card_{}_{}", kEventCard, kEvent));
}

}  // namespace
}  // namespace cw

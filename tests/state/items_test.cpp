/*
 * Checks what adding and spending items does to a record: the balance, the listeners, the quest
 * counters and the stored text. A negative count is a spend, and all changes go through
 * AddItemCount, except where a test sets a balance directly. Some items act beyond their own
 * count: gems are shared between records, event points go to the running event, and the first copy
 * of a card creates it.
 */
#include <limits>
#include <vector>

#include "platform/analytics/firebase_helper.h"
#include "state/state_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using ItemsTest = StateTest;

TEST_F(ItemsTest, FreeGemsAreSpentFirstAndNeverBelowZero) {
  const struct {
    int free, paid, id, spend, freeLeft, paidLeft;
  } cases[] = {{5, 10, kGems, 8, 0, 7}, {5, 10, kFreeGems, 3, 2, 10}, {2, 3, kGems, 10, 0, 0}};
  for (const auto& c : cases) {
    Home().SetItemCount(kFreeGems, c.free);
    Home().SetItemCount(kGems, c.paid);
    std::vector<int> announced;
    Home().OnChangeCash.Set([&](int total) { announced.push_back(total); });

    EXPECT_TRUE(Home().AddItemCount(c.id, -c.spend));
    EXPECT_EQ(Home().GetOnlyFreeCash(), c.freeLeft);
    // Asking for free gems gives the free and paid ones together; GetOnlyFreeCash gives the free
    // part alone.
    EXPECT_EQ(Home().GetItemCount(kFreeGems), c.freeLeft + c.paidLeft);
    EXPECT_THAT(announced, ElementsAre(c.freeLeft + c.paidLeft));
    // The spend must be stored without a call to SaveData. The default of -1 tells an absent entry
    // from a real 0.
    EXPECT_EQ(Stored()["inventory"]["10000"]["Count"].AsInt(-1), c.paidLeft);
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(ItemsTest, OverspendingIsReportedAndEndsAtZero) {
  std::vector<std::string> codes;
  FirebaseHelper::Reported().Connect(
      [&](const std::string&, const FirebaseHelper::Parameters& parameters) {
        codes.push_back(parameters.at(0).value);
      });
  EXPECT_FALSE(Home().AddItemCount(kNut, -1));
  Home().AddItemCount(kNut, 4);
  // Having none at all refuses the spend, but having too few lets it through. The quest then
  // counts the 6 asked for, not the 4 that were there.
  EXPECT_TRUE(Home().AddItemCount(kNut, -6));
  EXPECT_FALSE(Home().inventory.Contains(kNut));
  EXPECT_EQ(Quest(8).CurCount, 6);
  EXPECT_THAT(codes, ElementsAre("311"));
  EXPECT_THAT(log.errors, ElementsAre("amount is more than exist acount, count: 4, amount: -6"));

  std::vector<int> coins;
  Home().OnChangeAdCoin.Connect([&](int count) { coins.push_back(count); });
  Home().AddItemCount(DataIndex::AdCoinIdx, 2);
  Home().AddItemCount(DataIndex::AdCoinIdx, -5);
  EXPECT_THAT(coins, ElementsAre(2, 0));
}

TEST_F(ItemsTest, CountsRefuseToOverflow) {
  constexpr int kMost = std::numeric_limits<int>::max();
  Home().AddItemCount(kGems, kMost);
  EXPECT_FALSE(Home().AddItemCount(kGems, 1));
  // Free gems have a count of their own, so one more fits there, but the total of both stays at
  // the largest int instead of wrapping.
  EXPECT_TRUE(Home().AddItemCount(kFreeGems, 1));
  EXPECT_EQ(Home().GetCash(), kMost);
}

TEST_F(ItemsTest, AnEventSharesGemsButKeepsItsOwnNutsAndGold) {
  UserData& event = SwitchRecord(kEvent);
  event.AddItemCount(kGems, 30);
  EXPECT_EQ(Stored()["inventory"]["10000"]["Count"].AsInt(), 30);
  event.AddItemCount(kNut, 7);
  // This item is paid out as gold, on top of the 15 the event's record starts with. Gold is a
  // BigInt, so 10^20 fits.
  event.AddItemCount(DataIndex::FirstTimeWarpIdx, BigInt::Pow(10, 20));
  EXPECT_EQ(event.GetGold(), BigInt::Pow(10, 20) + 15);

  const UserData& main = SwitchRecord(kMainGameType);
  EXPECT_EQ(main.GetCash(), 30);
  EXPECT_EQ(main.GetUpgradeItem(), 0);
  EXPECT_EQ(main.GetGold(), 15);
}

TEST_F(ItemsTest, PassValueGoesToTheRunningEventOnly) {
  EXPECT_TRUE(Home().AddItemCount(DataIndex::EventPointIdx, 5));
  EXPECT_EQ(Me::GetHomeType(kEvent).eventData.pointPassValue, 5);
  EXPECT_TRUE(Home().AddItemCount(DataIndex::EventPointIdx, -9));
  EXPECT_EQ(Me::GetHomeType(kEvent).eventData.pointPassValue, 0);

  // A hundred days later no event is running, so the points have nowhere to go and are refused.
  host->clock.Advance(100 * 86400);
  EXPECT_FALSE(Home().AddItemCount(DataIndex::EventPointIdx, 5));
}

TEST_F(ItemsTest, TheFirstCopyMakesTheCardAndLevelsArePaidFor) {
  Home().AddItemCount(kManagerA, 1);
  // The first copy counts as well: A holds 7, and its two levels take 2 and 4, which leaves 1. The
  // three level-ups in this test cost 10 nuts each and use up the 30.
  Home().AddItemCount(kManagerA, 6);
  Home().AddItemCount(kManagerB, 2);
  EXPECT_EQ(Home().OpenCardList.size(), 2u);
  const auto card = Home().GetCard(kManagerA);
  EXPECT_TRUE(card->IsNew);
  EXPECT_FALSE(card->PossibleLevelup());
  EXPECT_EQ(Home().GetCardExchangeList().front(), card);

  Home().AddItemCount(kNut, 30);
  card->AddLevel();
  EXPECT_FALSE(Home().isAllRelatedAlarm());
  Home().GetCard(kManagerB)->AddLevel();
  EXPECT_EQ(Home().getRelatedValue(E_RELATED_TYPE::REVENUE_ADD), 1.05f);
  EXPECT_TRUE(Home().isRelatedAlarm(2));

  // The set stays at the level of its lowest card, so its badge does not come back.
  Home().setRelatedAlarmView(2, false);
  card->AddLevel();
  EXPECT_FALSE(Home().isAllRelatedAlarm());
  EXPECT_EQ(card->Exp(), 1);
  EXPECT_EQ(Home().GetUpgradeItem(), 0);
  EXPECT_TRUE(card->IsMaxLevel());
}

}  // namespace
}  // namespace cw

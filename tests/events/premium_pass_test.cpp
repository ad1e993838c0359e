/*
 * Checks what buying either premium pass changes, on the record of an event that is not the
 * running one. Each test sets the number of hires left, applies the purchase and compares the
 * record with the tuning values. The main record is watched too, so that a package paid to the
 * wrong place is noticed.
 */
#include <gtest/gtest.h>

#include "events/pass/premium_pass.h"
#include "state/tuning.h"
#include "support/record_fixture.h"
#include "support/test_host.h"
#include "tables/cards/card_info.h"
#include "tables/events/event_period_info.h"

namespace cw {
namespace {

class PremiumPassTest : public testing::Test {
 protected:
  /// An event of the calendar that is not running now, so that nothing reaches it by the way of
  /// the running event.
  static int IdleEvent() {
    // At most one id of the list can be the running event, so the second id is the latest one
    // returned: 6 normally, or 5 while 6 is running. The final 0 is not reached.
    const int running = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
    for (const int id : {6, 5, 11, 8, 7, 2}) {
      if (id != running) return id;
    }
    return 0;
  }

  // Members are built in this order, and each needs the ones above it: the host, the records, the
  // chosen event, then its record.
  TestHost host;
  UserData& main = StartRecords();
  int eventType = IdleEvent();
  UserData& record = Me::GetHomeType(eventType);
};

TEST_F(PremiumPassTest, PassBBringsAAndItsPackageIntoTheEventItWasBoughtFor) {
  // Starts above 0 because a count of 0 is left alone until the refill, as the next test shows.
  record.eventData.EmployCnt = 2;
  const int mainNuts = main.GetUpgradeItem();
  PremiumPass(eventType).setBTypePremium();

  const TuningValues& tuning = Tuning();
  const EventData& event = record.eventData;
  EXPECT_TRUE(event.isPremium);
  EXPECT_TRUE(event.isPremium_B);
  EXPECT_EQ(event.EmployCnt,
            2 + tuning.pass_partime_maxcount_up + tuning.pass2_partime_maxcount_up);
  EXPECT_EQ(event.pointPassValue, BigInt(tuning.pass2_sunflower_point));
  EXPECT_EQ(record.GetUpgradeItem(), tuning.pass2_seed);
  EXPECT_EQ(main.GetUpgradeItem(), mainNuts);
  int managers = 0;
  for (const auto& [idx, card] : Metadata::Card().Infos()) {
    if (card.Type != CARDTYPE::MANAGER) continue;
    ++managers;
    EXPECT_EQ(record.GetItemCount(idx), tuning.pass2_normal_card) << idx;
  }
  // Without a manager card in the table the loop would check nothing and still pass.
  EXPECT_GT(managers, 0);

  // It was saved with the purchase.
  record.InitUserData();
  EXPECT_TRUE(record.eventData.isPremium_B);
  EXPECT_EQ(record.eventData.pointPassValue, BigInt(tuning.pass2_sunflower_point));
}

TEST_F(PremiumPassTest, HiresThatAreUsedUpGetTheBonusAtTheNextRefill) {
  record.eventData.EmployCnt = 0;
  PremiumPass(eventType).setATypePremium(/*save=*/true);
  // The stored count stays 0, and the refill then gives the usual maximum plus pass A's bonus
  // alone.
  EXPECT_EQ(record.eventData.EmployCnt, 0);
  EXPECT_EQ(record.eventData.RemainEmployCnt(),
            Tuning().parttime_maxcount + Tuning().pass_partime_maxcount_up);
}

}  // namespace
}  // namespace cw

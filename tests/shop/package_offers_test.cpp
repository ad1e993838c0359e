/*
 * Checks the rotating package offer, the fixed packages and the last event pack, from the choice
 * of an offer to the payment of its rewards. The fixture starts at the first stage with offers.
 * Tests move through stages, let the manager assign an offer, and read the result from the record
 * and from the hub's indicators. Table rows are shared, so a test changes them through the
 * fixture's editing helper, which restores them at the end.
 */
#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <vector>

#include "core/data_index.h"
#include "shop/packages/package_item_manager.h"
#include "shop/packages/package_purchase.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "support/hub_fixture.h"
#include "tables/shop/package_info.h"
#include "tables/stages/stage_info.h"

namespace cw {
namespace {

using CONDITION_TYPE = PackageRow::CONDITION_TYPE;

constexpr int kRareCardPack = 200003;
constexpr int kFestivalPack = 200004;
constexpr int kPantryBundle = 200011;

class PackageOffersTest : public HubFixture {
 protected:
  PackageOffersTest() {
    // The Chinese edition shows no offers, so most tests here need it switched off.
    host->settings.Set("region_chinese", false);
    AtStage(Tuning().package_start_stage - StageInfo::kIdxBase);
  }

  void AtStage(int number) { record.ForcedClearStage(StageInfo::kIdxBase + number); }
  // The current index includes the base, which AtStage adds again, so it is taken off first.
  void NextStage() { AtStage(record.CurrentStageIdx() - StageInfo::kIdxBase + 1); }

  /// Edits a row of the table for one test, and puts it back afterwards.
  PackageRow& Edit(int type, int idx) {
    auto& row = const_cast<PackageRow&>(*Metadata::Package().GetData(type, idx));
    // The copy is taken before the caller gets the row, so it holds the values from before the
    // edit.
    edited.push_back({&row, row});
    return row;
  }

  void TearDown() override {
    // Runs before the base class tears down the hub, which therefore sees the original rows again.
    for (auto& [row, original] : edited) *row = original;
    HubFixture::TearDown();
  }

  /// Set to show, whether or not the column is on screen.
  bool IsShowing(std::string_view name) const {
    const Object* object = hub.Owner().FindDescendant(name);
    return object != nullptr && object->IsActiveSelf() && object->Parent()->IsActiveSelf();
  }

  static bool IsBuyersOffer(int idx) {
    // An offer for buyers is recognised by a non-zero INAPP condition.
    return Metadata::Package().GetData(0, idx)->GetConditionValue(CONDITION_TYPE::INAPP) != 0;
  }

  PackageItemManager& manager = *PackageItemManager::Instance();
  // Refers into the record, so it shows the manager's changes without being fetched again.
  PackageData& offer = record.packageData;
  std::vector<std::pair<PackageRow*, PackageRow>> edited;
};

TEST_F(PackageOffersTest, TheFirstOfferComesWithAManagerOnTheChosenLineAndShowsItsTimeAtOnce) {
  manager.ReAssignPackage(false);
  // One line past the chosen one: a manager there must not start an offer.
  manager.UpdatePackageData(Tuning().package_start_stage_layer + 1);
  EXPECT_EQ(offer.CurPackageIdx, 0);

  manager.UpdatePackageData(Tuning().package_start_stage_layer);
  ASSERT_NE(offer.CurPackageIdx, 0);
  EXPECT_FALSE(IsBuyersOffer(offer.CurPackageIdx));
  const int coolTime = PackageItemManager::cachedTableData()->CoolTime;
  EXPECT_EQ(manager.OnRemainTime.Value(), coolTime);
  EXPECT_TRUE(IsShowing("PackageIndicator"));

  host->clock.Advance(600);
  // Moving the clock does not update the published value by itself; that happens on a tick.
  EXPECT_EQ(manager.OnRemainTime.Value(), coolTime);
  // The next tick, a second on, reads the clock again.
  Wait(1.1f);
  // The wait itself can use up one more second, hence a range instead of one number.
  EXPECT_THAT(manager.OnRemainTime.Value(),
              testing::AllOf(testing::Le(coolTime - 600), testing::Ge(coolTime - 601)));
}

TEST_F(PackageOffersTest, ANewcomerKeepsTheRunningOfferWithItsFullTimeAgain) {
  manager.UpdatePackageData(Tuning().package_start_stage_layer);
  const int first = offer.CurPackageIdx;
  // Uses up part of the offer's time, so a full remainder afterwards proves that it was started
  // afresh.
  host->clock.Advance(5000);
  NextStage();
  manager.ReAssignPackage(false);
  EXPECT_EQ(offer.CurPackageIdx, first);
  EXPECT_EQ(PackageItemManager::RemainingSeconds(),
            PackageItemManager::cachedTableData()->CoolTime);
}

TEST_F(PackageOffersTest, ABuyerIsOfferedBuyersPackagesNeverTheSameTwiceInARow) {
  manager.UpdatePackageData(Tuning().package_start_stage_layer);
  // Marks the player as a buyer, which changes the pool from which offers are drawn.
  offer.setIsBMUser(true);
  std::set<int> drawn;
  // Only two packages qualify and neither may follow itself, so the draws alternate and eight
  // rounds are plenty to see both.
  for (int clear = 0; clear < 8; ++clear) {
    const int previous = offer.CurPackageIdx;
    NextStage();
    manager.ReAssignPackage(false);
    EXPECT_NE(offer.CurPackageIdx, previous);
    EXPECT_TRUE(IsBuyersOffer(offer.CurPackageIdx)) << offer.CurPackageIdx;
    drawn.insert(offer.CurPackageIdx);
    offer.SetBought();
  }
  EXPECT_EQ(drawn, (std::set<int>{kRareCardPack, kFestivalPack}));
}

TEST_F(PackageOffersTest, WithNothingElseToDrawTheOfferStaysAsItWas) {
  // Without its conditions this package is no longer meant for buyers. That leaves the current
  // one, which may not follow itself.
  Edit(0, kFestivalPack).Conditions.clear();
  offer.setIsBMUser(true);
  offer.SetPacakgeData(kRareCardPack);
  offer.SetBought();
  NextStage();
  manager.ReAssignPackage(false);
  EXPECT_EQ(offer.CurPackageIdx, kRareCardPack);
  // The bought mark stays too: a draw that finds nothing must not put the old offer on sale again.
  EXPECT_TRUE(offer.CurPackageBought);
}

TEST_F(PackageOffersTest, TheChineseEditionRecordsOffersButShowsNone) {
  host->settings.Set("region_chinese", true);
  NextStage();
  manager.ReAssignPackage(false);
  // The choice is still recorded; it is only inactive and hidden.
  EXPECT_NE(offer.CurPackageIdx, 0);
  EXPECT_FALSE(offer.IsActivePackage());
  EXPECT_FALSE(IsShowing("PackageIndicator"));
  EXPECT_FALSE(manager.IsLastEventPack());
}

TEST_F(PackageOffersTest, OnlyTheLastCurrencyOfAnOfferIsPaidAndAtOnce) {
  // The order of the list matters: gold stands after the nuts and is therefore the currency that
  // is paid.
  Edit(0, kFestivalPack).Rewards = {
      {90003, 1}, {DataIndex::FreeNutIdx, 50}, {DataIndex::GoldIdx, 100}};
  offer.SetPacakgeData(kFestivalPack);
  const BigInt gold = record.GetGold();
  const int gems = record.GetCash();
  // Passing false for setsBuyer must leave the buyer flag unset, although the purchase is counted.
  PackagePurchase::GrantRotatingOffer(kFestivalPack, /*setsBuyer=*/false, "popup");
  // Nothing waits for the chest's rewards to be closed.
  EXPECT_EQ(record.GetGold() - gold, BigInt(100));
  EXPECT_EQ(record.GetCash(), gems);
  EXPECT_TRUE(offer.CurPackageBought);
  EXPECT_FALSE(offer.isBMUser);
  EXPECT_EQ(offer.getPackageBuyCount(kFestivalPack), 1);
}

TEST_F(PackageOffersTest, AFixedPackagePaysATimeWarpsGoldBeyondAnItemCount) {
  // Early stages earn too little for the warp's gold to exceed an int, which the assertion below
  // requires.
  PlayToLateGame(record);
  constexpr int kLongestWarp = 10404;
  constexpr int kHalfADay = 12 * 3600;
  PackageRow& package = Edit(0, kPantryBundle);
  package.Rewards = {{kLongestWarp, kHalfADay}, {DataIndex::FreeCashIdx, 40}};
  RewardList expected;
  // Works out the expected gold with the game's own helper, because it depends on the state of the
  // record.
  TycoonHelper::AddRewardListItem(0, expected, kLongestWarp, kHalfADay, 0);
  ASSERT_GT(expected.at(0).Amount, BigInt(std::numeric_limits<int>::max()));

  const BigInt gold = record.GetGold();
  const int gems = record.GetCash();
  PackagePurchase::GrantFixedPackage(package);
  EXPECT_EQ(record.GetGold() - gold, expected[0].Amount);
  // Both rewards are paid here, unlike in a rotating offer with several currencies.
  EXPECT_EQ(record.GetCash(), gems + 40);
  EXPECT_EQ(offer.getPackageBuyCount(kPantryBundle), 1);
  EXPECT_FALSE(offer.isBMUser);
}

TEST_F(PackageOffersTest, TheLastEventPackIsOfferedFromItsStageUntilItsLimitIsBought) {
  PackageRow& pack = Edit(1, DataIndex::LastPassPackIdx);
  // With a limit of one, a single grant is enough to end the offer.
  pack.MaximumBuyCount = 1;
  // The bound is inclusive: stage 7 is too early and stage 8 qualifies.
  pack.Conditions = {{CONDITION_TYPE::STAGE, BigInt(StageInfo::kIdxBase + 8)}};
  AtStage(7);
  EXPECT_FALSE(manager.IsLastEventPack());
  AtStage(8);
  EXPECT_TRUE(manager.IsLastEventPack());

  // With no conditions left the pack is offered from any stage, even stage 1.
  pack.Conditions.clear();
  AtStage(1);
  EXPECT_TRUE(manager.IsLastEventPack());
  manager.LastEventPackActive(true);
  EXPECT_TRUE(hub.Owner().FindDescendant("btnLastEventPack")->IsActiveSelf());
  PackagePurchase::GrantLastEventPack(pack);
  EXPECT_FALSE(manager.IsLastEventPack());
  // The grant itself hides the button; the test does not ask for a refresh.
  EXPECT_FALSE(hub.Owner().FindDescendant("btnLastEventPack")->IsActiveSelf());
}

}  // namespace
}  // namespace cw

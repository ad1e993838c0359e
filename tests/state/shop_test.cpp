/*
 * Checks the shop and the rewards it hands out: chests, timed free slots, card offers, a limited
 * package and the lists TycoonHelper builds. Purchases name a row of the Shop table and report to
 * a callback that counts successes, so a refused attempt shows up as a count that does not grow.
 * Chest contents can be stated exactly because each draw group in the tables holds a single card.
 */
#include <vector>

#include "state/state_test.h"
#include "state/tycoon_helper.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ShopTest : public StateTest {
 protected:
  static constexpr int kFreeChestRow = 100101;
  static constexpr int kGemChestRow = 100102;
  // Sells chest 90099, which the Chest table does not have.
  static constexpr int kUnknownChestRow = 100103;
  static constexpr int kFreeWarpRow = 100105;

  static ShopData& Shop() { return Home().shopData; }
  static std::vector<int> Offers() {
    std::vector<int> cards;
    for (const RandCardData& offer : Shop().randCardList) cards.push_back(offer.CardIdx);
    return cards;
  }

  // The callback keeps a pointer to the fixture, so it must not outlive the test.
  PurchaseCallback Count() {
    return [this](PurchaseResult result) { successes += result == PurchaseResult::Success; };
  }
  bool BuyChest(int row) { return Shop().BuyChest(Metadata::Shop().GetInfo(row), Count()); }

  int successes = 0;
};

TEST_F(ShopTest, AChestIsPaidForOnlyIfItCanBeOpened) {
  Home().AddItemCount(kGems, 29);
  EXPECT_FALSE(BuyChest(kGemChestRow));
  EXPECT_THAT(screen->toasts, ElementsAre("toast_money_lack"));

  Home().AddItemCount(kFreeGems, 1);
  // The 30 gems are enough here, so the refusal comes from the unknown chest. It must take
  // nothing, or the next purchase could not be paid.
  EXPECT_FALSE(BuyChest(kUnknownChestRow));
  EXPECT_TRUE(BuyChest(kGemChestRow));
  EXPECT_EQ(Home().GetCash(), 0);
  // The chest's fixed line gives 3 cards, more than its budget of 1, so no card is drawn on top.
  EXPECT_EQ(Home().GetItemCount(kMachineCard), 3);
  EXPECT_EQ(screen->rewards.at(0).coverImg, "Box_Cover03");
  EXPECT_EQ(successes, 1);
}

TEST_F(ShopTest, FreeSlotsRunOnTimersThatSurviveARestart) {
  EXPECT_TRUE(BuyChest(kFreeChestRow));
  EXPECT_EQ(Shop().GetRemainingOpenFreeChestSec(0), 0) << "the tutorial's chest is a gift";

  Home().AddTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE);
  // In the first round the chest and the warp both succeed and start their timers, and in the
  // second both are refused. With the tutorial's gift that makes three.
  for (int attempt = 0; attempt < 2; ++attempt) {
    BuyChest(kFreeChestRow);
    Shop().BuyTimeReward(Metadata::Shop().GetInfo(kFreeWarpRow), Count());
  }
  EXPECT_EQ(successes, 3);

  Quit(599);
  EXPECT_EQ(Shop().GetRemainingOpenFreeChestSec(0), 1);
  // The warp waits 900 seconds, so 301 are left after 599, while the chest's 600 are nearly over.
  EXPECT_EQ(Shop().GetRemainingFreeTimewarpSec(1), 301);
  host->clock.Advance(1);
  EXPECT_TRUE(BuyChest(kFreeChestRow));
}

TEST_F(ShopTest, ThePassOpensExtraFreeChestsBeforeTheTimerStarts) {
  Tuning().pass_chest_90001_maxup = 2;
  SwitchRecord(kEvent).eventData.isPremium = true;
  for (int attempt = 0; attempt < 5; ++attempt) BuyChest(kFreeChestRow);
  // Two openings come from the pass, the third starts the timer, and the last two attempts are
  // refused.
  EXPECT_EQ(successes, 3);
}

TEST_F(ShopTest, OffersAreDistinctOwnedCardsWhosePriceRisesUntilRedrawn) {
  StaffStage(Home());
  Shop().RefreshRandCards();
  // Two cards can be offered, so the third place holds -1 and cannot be bought.
  EXPECT_THAT(Offers(), UnorderedElementsAre(kManagerA, kManagerB, -1));
  EXPECT_FALSE(Shop().BuyRandCard(2));

  Home().CreateCard(kMachineCard);
  Shop().RefreshRandCards();
  Home().AddItemCount(kNut, 300);
  EXPECT_TRUE(Shop().BuyRandCard(0) && Shop().BuyRandCard(0));
  // The price goes 100, 112, 125. After two purchases 88 nuts are left, too few for the third.
  EXPECT_FALSE(Shop().BuyRandCard(0));
  EXPECT_EQ(Home().GetUpgradeItem(), 300 - 100 - 112);
  // Refreshing before the hour is up keeps the offers and their raised price; the refresh after
  // 3600 seconds draws anew at 100.
  Shop().RefreshRandCards();
  EXPECT_EQ(Shop().GetPriceInRandCard(Offers()[0]), 125);

  host->clock.Advance(3600);
  Shop().RefreshRandCards();
  EXPECT_EQ(Shop().randCardList[0].PriceValue(), 100);
}

TEST_F(ShopTest, APackageRunsForItsTimeOutsideTheRegionBuild) {
  PackageData& packages = Home().packageData;
  packages.SetPacakgeData(200001);
  // The region setting hides a package whose time is still running, and it shows again once the
  // setting is off.
  host->settings.Set("region_chinese", true);
  EXPECT_FALSE(packages.IsActivePackage());
  host->settings.Set("region_chinese", false);
  host->clock.Advance(3599);
  EXPECT_TRUE(packages.IsActivePackage());
  host->clock.Advance(1);
  EXPECT_FALSE(packages.IsActivePackage());
  packages.ResetPackageCooltime();
  packages.SetBought();
  EXPECT_FALSE(packages.IsActivePackage());
  EXPECT_EQ(packages.GetPackageRemainTimeWith(200001), 0) << "nothing fills the saved list";
}

TEST_F(ShopTest, AChestSpendsItsCardBudgetOnFixedLinesFirst) {
  Home().AddItemCount(kManagerA, 4);
  // Of five cards a roll, two are fixed; the rest come from the stage's quest chest.
  EXPECT_THAT(
      *TycoonHelper::GetChestGacha(90001, 2),
      ElementsAre(RewardData(kNut, 6), RewardData(kManagerB, 4), RewardData(kManagerA, 6, 4)));
  EXPECT_THAT(*TycoonHelper::GetChestGacha(90001, 0), IsEmpty());
  EXPECT_FALSE(TycoonHelper::GetChestGacha(90099));
}

TEST_F(ShopTest, RewardListsOpenChestsPriceWarpsAndMergeItems) {
  Home().SetMultiplierActivationTime(1800);
  RewardList list;
  // Chest 91001 opens into 5 nuts, which join the 2 already listed, and one card; the unknown
  // chest adds nothing. The warp is priced over 3600 seconds plus 1800 of boost: 5400 / 2.5 = 2160
  // cakes from the press and 5400 / 10 = 540 from the lines.
  for (const auto& [idx, value] : {std::pair(kNut, 2), {91001, 1}, {90099, 1}, {10401, 3600}}) {
    TycoonHelper::AddRewardListItem(kMainGameType, list, idx, value, 101);
  }
  EXPECT_THAT(list, ElementsAre(RewardData(kNut, 7, 0, 101), RewardData(kManagerA, 1),
                                RewardData(10401, 2160 * 5 + 540 * 35)));
}

TEST_F(ShopTest, SharedCardsAlwaysAddUpEvenWithFewCandidates) {
  // The split is random, so it is repeated; one draw could pass by luck.
  for (int draw = 0; draw < 50; ++draw) {
    const RewardList list = TycoonHelper::GetStageManagerCard(3);
    ASSERT_LE(list.size(), 2u);
    EXPECT_EQ(list[0].Amount + (list.size() == 2 ? list[1].Amount : 0), 3);
    EXPECT_TRUE(list.size() == 1 || list[0].Idx != list[1].Idx);
  }
}

TEST_F(ShopTest, AGemSpendIsReportedAsFreeAndPaid) {
  Home().AddItemCount(kFreeGems, 30);
  const TycoonHelper::Parameters expected{{"stage", "001"},
                                          {"season", "000"},
                                          {"quantity_free", "30"},
                                          {"quantity_iap", "20"},
                                          {"spot", "shop"}};
  // The free gems are counted first, and the remaining 50 - 30 = 20 are reported as paid.
  EXPECT_EQ(TycoonHelper::GetSpendParam(50, "", true, "shop"), expected);
}

}  // namespace
}  // namespace cw

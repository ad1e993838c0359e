/*
 * Scripted play checks how limited-time offers, fixed packages and the event pack are shown, sold,
 * expired and paid. Most tests start through Resume, which writes an offer into the record,
 * restarts and leaves the gem balance at zero, so a balance read after a purchase is exactly what
 * that purchase paid. A listener connected at the end of Resume fills the lists of reported events
 * and spots, so reports from the start-up itself are not in them. Purchases go through the
 * PopupStore window, where the script either confirms or walks away.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/time_util.h"
#include "drive/screen_view.h"
#include "engine/scene/object.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "shop/packages/package_component.h"
#include "shop/packages/package_item_manager.h"
#include "shop/packages/popup_starter_package.h"
#include "shop/popup_shop.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/shop/package_info.h"

namespace cw {
namespace {

using testing::Contains;
using testing::Not;

// The first two offers share the shop page StarterPackagePage, while the rare card pack has a page
// and a window of its own.
constexpr int kStarterPack = 200001;
constexpr int kWorkshopPack = 200002;
constexpr int kRareCardPack = 200003;
// This one is never handed to Resume as a running offer. Its number is part of the shop page's
// name, Package200011.
constexpr int kPantryBundle = 200011;

class PackagesJourney : public Journey, public Tracked {
 protected:
  /// Resumes a staffed sixth stage with no gems, and the given offer running since the restart.
  void Resume(bool chinese, int offer) {
    Start({chinese ? "region_chinese=true" : "region_chinese=false"});
    Run("until Press");
    Home().ForcedClearStage(StageInfo::kIdxBase + 6);
    Home().SetMaxTutorialFlag();
    StaffStage(Home());
    // Adding the negative of the current balance brings it to exactly zero, whatever the stage
    // setup gave.
    Home().AddItemCount(DataIndex::FreeCashIdx, -Home().GetCash());
    // The offer goes in before the restart, because the start-up is what presents it. Zero means
    // that the player resumes without one.
    if (offer != 0) Home().packageData.SetPacakgeData(offer);
    game->Restart();
    Run("until Press\n wait 3");
    // Connecting only after the restart matters to the countdown test: the report made when the
    // offer is first shown has already gone by, so finding it in the list would mean a second
    // report.
    FirebaseHelper::Reported().Connect(
        this, [this](const std::string& name, const FirebaseHelper::Parameters& parameters) {
          events.push_back(name);
          for (const auto& parameter : parameters) {
            if (parameter.key == "spot") spots.push_back(parameter.value);
          }
        });
  }

  /// Opens the shop's package tab, on the page of that name.
  void OpenPackageTab(std::string_view page) {
    Run("tap BtnShop\n wait 1\n tap Tab1\n wait 1");
    // CanTap on the page's own buy button is the stop condition, so the page must be in reach and
    // not merely exist. After six swipes the loop ends without a failure of its own, and the
    // caller's next step has to notice a page that was not found.
    for (int swipe = 0; swipe < 6 && !game->CanTap(std::string(page) + "/btnBuy"); ++swipe) {
      Run("drag 600 700 100 700\n wait 1.5");
    }
  }

  /// Taps through the chest's rewards, back to the main screen.
  void TakeReward() {
    TapThroughReward([this] { return !game->IsOnScreen("PopupReward"); });
  }

  /// Plays the fifth stage to its clear, the first above the stage where offers begin.
  void ClearTheFifthStage() {
    Start({"region_chinese=false"});
    Run("skip 5\n finish\n wait 1\n tap QuestBar/1/BtnBG\n wait 0.5\n tap "
        "PopupQuestDetail/BtnClaim");
    Run("wait 0.6\n tap BtnStart\n wait 1\n tap BtnTouch\n wait 0.5\n tap BtnTouch\n wait 0.5");
    Run("tap BtnSkip\n wait 2\n tap BtnExit\n restart\n until QuestBar/BtnBar\n wait 3");
    // No offer is set after the clear and the restart. It is drawn only by claiming the stage
    // clear on the next line, so the tests that call this helper see the moment it appears.
    EXPECT_EQ(Home().packageData.CurPackageIdx, 0);
    Run("tap QuestBar/BtnBar\n wait 2.5\n tap PopupStageClear/BtnClaim\n wait 1");
  }

  static std::string TimeLeft() {
    // Labels are compared with the same formatter fed from the same clock, so a check holds
    // however many seconds the script took. It must be evaluated right beside the label it is
    // compared with.
    return TimeUtil::GetTimeTopStringFromIntSec(PackageItemManager::RemainingSeconds());
  }

  // Looked up at each call, so after ChangeGame it gives the event's record and no longer the main
  // game's. Use Me::GetBaseHome() to reach the main game from inside an event.
  static UserData& Home() { return Me::Home(); }

  std::vector<std::string> events;
  // Collects the value of every "spot" parameter, whichever event carried it. The tests look for
  // "popup" or "shop" to tell where a purchase was made.
  std::vector<std::string> spots;
};

TEST_F(PackagesJourney, ClearingTheFirstStageWithOffersDrawsANewcomersOffer) {
  ClearTheFifthStage();
  const PackageData& offer = Home().packageData;
  ASSERT_NE(offer.CurPackageIdx, 0);
  // The row behind the drawn offer must carry an INAPP condition of zero, which is what makes it
  // an offer for someone who has not paid yet.
  EXPECT_EQ(
      PackageItemManager::cachedTableData()->GetConditionValue(PackageRow::CONDITION_TYPE::INAPP),
      BigInt(0));
  EXPECT_TRUE(offer.IsActivePackage());
  Run("restart\n until PopupStarterPackage");
}

TEST_F(PackagesJourney, ARunningOfferCountsDownOnTheMainScreenAndInTheShop) {
  Resume(/*chinese=*/false, kStarterPack);
  Run("until PopupStarterPackage\n wait 1");
  EXPECT_EQ(game->TextOf("PopupStarterPackage/bargainLimitTimeLabel"), TimeLeft());
  EXPECT_EQ(game->TextOf("PopupStarterPackage/btnBuy"), "$4.99");
  DismissOffers();

  EXPECT_EQ(game->TextOf("PackageIndicator"), TimeLeft());
  game->Away(3 * 3600);
  Run("wait 2");
  DismissOffers();
  EXPECT_EQ(game->TextOf("PackageIndicator"), TimeLeft());
  // This pins an absolute value, as comparing with TimeLeft() alone would also pass with a wrong
  // duration. A 24-hour offer less three hours away is 21:00:00, and the seconds spent in the
  // script bring it down to 20:59. The trailing space belongs to the formatted text.
  EXPECT_EQ(TimeLeft(), "20H 59M ");

  OpenPackageTab("StarterPackagePage");
  EXPECT_EQ(game->TextOf("StarterPackagePage/bargainLimitTimeLabel"), TimeLeft());
  // The offer was first shown at the start; showing it again reports nothing.
  EXPECT_THAT(events, Not(Contains("m_productup_inapp")));
  EXPECT_TRUE(Home().packageData.CurPackageView);
}

TEST_F(PackagesJourney, AnOfferThatRunsOutClosesItsPageAndLeavesTheColumn) {
  Resume(/*chinese=*/false, kStarterPack);
  DismissOffers();
  OpenPackageTab("StarterPackagePage");
  // Leaves five seconds on the offer, and the seven-second wait then crosses the end with the page
  // open. The running countdown has to close the page, not the return from an absence.
  game->Away(PackageItemManager::RemainingSeconds() - 5);
  game->Wait(7);
  EXPECT_FALSE(game->IsOnScreen("PopupShop"));
  EXPECT_FALSE(game->IsOnScreen("PackageIndicator"));
  EXPECT_FALSE(Home().packageData.IsActivePackage());
}

TEST_F(PackagesJourney, AnOfferThatEndsBehindAnotherTabClosesTheShopWhenItsTabIsShown) {
  Resume(/*chinese=*/false, kWorkshopPack);
  DismissOffers();
  Run("tap BtnShop\n wait 1");
  ASSERT_FALSE(game->IsOnScreen("StarterPackagePage"));  // The shop opens on the chests.
  game->Away(24 * 3600);
  Run("wait 1\n back\n wait 1");  // The earnings of the absence.
  // The expiry alone does not close the shop while the chests are shown. Only the tap on the
  // package tab below does.
  ASSERT_TRUE(game->IsOnScreen("PopupShop"));
  Run("tap Tab1\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupShop"));
  EXPECT_FALSE(game->IsOnScreen("PackageIndicator"));

  // Opened again, the shop has no page for it.
  Run("tap BtnShop\n wait 1\n tap Tab1\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("StarterPackagePage"));
  const PackageData& offer = Home().packageData;
  // Running out must not look like a purchase: the bought flag, the buyer mark and the count all
  // stay untouched.
  EXPECT_FALSE(offer.CurPackageBought);
  EXPECT_FALSE(offer.isBMUser);
  EXPECT_EQ(offer.getPackageBuyCount(kWorkshopPack), 0);
}

TEST_F(PackagesJourney, AnOfferThatEndedSinceTheLastTickIsNotSoldOnATap) {
  Resume(/*chinese=*/false, kWorkshopPack);
  DismissOffers();
  OpenPackageTab("StarterPackagePage");
  // The countdown ticks once a second; between two ticks, the clock has passed the end.
  Home().packageData.PackageStartUnixTime -= PackageItemManager::RemainingSeconds();
  // The handler is called directly so that no countdown tick gets in between the clock change and
  // the tap. The purchase has to check the time itself.
  game->Find("StarterPackagePage/component")->Get<PackageComponent>()->OnClickBuy();
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupStore"));
  EXPECT_FALSE(game->IsOnScreen("PopupShop"));
  EXPECT_EQ(Home().GetCash(), 0);
  EXPECT_FALSE(Home().packageData.isBMUser);
}

TEST_F(PackagesJourney, AnOfferIsPaidOnceOnlyWhenTheStoreSaysSo) {
  Resume(/*chinese=*/false, kStarterPack);
  DismissOffers();
  // Both ways out of the store must leave the offer unpaid, still running and ready to be tapped
  // again.
  for (const char* leave : {"tap PopupStore/btnCancel", "back"}) {
    Run("tap PackageIndicator\n until PopupStarterPackage\n wait 1");
    Run("tap PopupStarterPackage/btnBuy\n wait 1");
    Run(leave);
    game->Wait(1);
    EXPECT_EQ(Home().GetCash(), 0);
    EXPECT_TRUE(Home().packageData.IsActivePackage());
    EXPECT_TRUE(game->CanTap("PopupStarterPackage/btnBuy"));
    Run("back\n wait 1");
  }

  // The view closes while the store asks: the purchase still pays, once.
  Run("tap PackageIndicator\n until PopupStarterPackage\n wait 1\n tap PopupStarterPackage/btnBuy");
  Run("wait 1");
  // The store's window lies over the offer, so a back press would close the store instead. Calling
  // the handler closes the view underneath and leaves the question open.
  game->Find("PopupStarterPackage")->Get<PopupStarterPackage>()->OnClickClose();
  Run("wait 1\n tap PopupStore/btnBuy\n wait 1");
  EXPECT_EQ(Home().GetCash(), 300);
  TakeReward();
  // Read before and after the chest, the balance is 300 both times: the gems come with the
  // purchase, and tapping through the reward does not pay them again.
  EXPECT_EQ(Home().GetCash(), 300);
  const PackageData& offer = Home().packageData;
  EXPECT_TRUE(offer.CurPackageBought);
  EXPECT_TRUE(offer.isBMUser);
  EXPECT_EQ(offer.getPackageBuyCount(kStarterPack), 1);
  EXPECT_FALSE(game->IsOnScreen("PackageIndicator"));
  EXPECT_THAT(spots, Contains("popup"));

  game->Restart();
  Run("until Press\n wait 3");
  EXPECT_FALSE(game->IsOnScreen("PopupStarterPackage"));
  EXPECT_EQ(Home().GetCash(), 300);
}

TEST_F(PackagesJourney, AnOfferBoughtAtTheStartShowsItsChestBeforeTheWindowsThatWait) {
  ClearTheFifthStage();
  // The next stage's time attack waits behind the offer.
  Run("restart\n until PopupStarterPackage\n wait 1\n tap PopupStarterPackage/btnBuy\n wait 1");
  Run("tap PopupStore/btnBuy\n wait 2");
  EXPECT_TRUE(game->CanTap("PopupReward/BtnTouch"));
  EXPECT_FALSE(game->IsOnScreen("PopupTimeAttack"));
  TakeReward();
  // The number of new cards is not fixed, so the loop runs until none is left, with twenty as its
  // bound.
  for (int card = 0; card < 20 && game->IsOnScreen("PopupNewObject"); ++card) {
    Run("tap PopupNewObject/btnNext\n wait 0.5");
  }
  Run("until PopupTimeAttack 5");
}

TEST_F(PackagesJourney, TheMasterChefPackIsBoughtInTheShopAndLeavesTheBuyerMarkAlone) {
  Resume(/*chinese=*/false, kRareCardPack);
  Run("until PopupRareCardPack\n wait 1");
  EXPECT_EQ(game->TextOf("PopupRareCardPack/lbRewardBox"), "x120");
  DismissOffers();
  OpenPackageTab("RareCardPage");
  Run("tap RareCardPage/btnBuy\n wait 1\n tap PopupStore/btnBuy\n wait 1");
  EXPECT_EQ(Home().GetCash(), 500);
  EXPECT_FALSE(game->IsOnScreen("PopupShop"));
  TakeReward();
  // Unlike the starter pack, this purchase sets the bought flag but not the buyer mark.
  EXPECT_FALSE(Home().packageData.isBMUser);
  EXPECT_TRUE(Home().packageData.CurPackageBought);
  EXPECT_THAT(spots, Contains("shop"));
}

TEST_F(PackagesJourney, AFixedPackagePaysItsCurrenciesAtOnceAndOpensItsChests) {
  Resume(/*chinese=*/false, 0);
  DismissOffers();
  const int nuts = Home().GetUpgradeItem();
  OpenPackageTab("Package200011");
  EXPECT_EQ(game->TextOf("Package200011/lbPrice"), "$6.99");
  // Twice the price, 2 x 6.99, and written without the dollar sign.
  EXPECT_EQ(game->TextOf("Package200011/lbOriginPrice"), "13.98");
  Run("tap Package200011/btnBuy\n wait 1\n tap PopupStore/btnCancel\n wait 1");
  EXPECT_EQ(Home().GetCash(), 0);
  EXPECT_TRUE(game->CanTap("Package200011/btnBuy"));

  Run("tap Package200011/btnBuy\n wait 1\n tap PopupStore/btnBuy\n wait 1");
  EXPECT_EQ(Home().GetCash(), 300);
  // A lower bound: the package's own 500 must be there, and anything more is accepted.
  EXPECT_GE(Home().GetUpgradeItem(), nuts + 500);
  EXPECT_TRUE(game->IsOnScreen("PopupReward"));
  EXPECT_EQ(Home().packageData.getPackageBuyCount(kPantryBundle), 1);
  EXPECT_FALSE(Home().packageData.isBMUser);
}

TEST_F(PackagesJourney, TheLastEventPackIsSoldFromTheColumnOfAnEvent) {
  Resume(/*chinese=*/false, 0);
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  Me::GetHomeType(eventIdx).ForcedClearStage(StageInfo::kIdxBase + 4);
  // The event's record is saved before the switch, so that ChangeGame finds the cleared stage.
  Me::GetHomeType(eventIdx).SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  Run("wait 8");
  DismissOffers();
  Run("tap btnLastEventPack\n until PopupLastEventPack\n wait 1");
  EXPECT_EQ(game->TextOf("PopupLastEventPack/lbReward_2"), "x1500");
  const int seeds = Home().GetUpgradeItem();
  Run("tap PopupLastEventPack/btnBuy\n wait 1\n tap PopupStore/btnBuy\n wait 1");
  EXPECT_EQ(Home().GetUpgradeItem(), seeds + 1500);
  EXPECT_EQ(Home().packageData.getPackageBuyCount(DataIndex::LastPassPackIdx), 1);
  // The purchase is counted in the event's record alone. The main game's count stays at zero.
  EXPECT_EQ(Me::GetBaseHome().packageData.getPackageBuyCount(DataIndex::LastPassPackIdx), 0);
  EXPECT_FALSE(game->IsOnScreen("PopupLastEventPack"));
  EXPECT_FALSE(game->IsOnScreen("btnLastEventPack"));
  EXPECT_TRUE(game->IsOnScreen("PopupReward"));
}

TEST_F(PackagesJourney, EveryOfferAndVipIndicatorLeavesTheFirstLineOfAStageFree) {
  Resume(/*chinese=*/false, 0);
  const int eventIdx = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
  UserData& event = Me::GetHomeType(eventIdx);
  event.ForcedClearStage(StageInfo::kIdxBase + 3);
  event.packageData.SetPacakgeData(kStarterPack);
  event.SaveData();
  TycoonFacade::ChangeGame(eventIdx);
  Run("wait 8");
  DismissOffers();
  // The indicators stand in the HUD, and the floor pans beneath them: what lies at the top of the
  // floor must be free as it rests, and the rest once the floor has been panned up.
  const auto expectFree = [this](std::initializer_list<const char*> floorButtons) {
    // Built on each call, so the second check sees where the buttons lie after the drag.
    const ScreenView view;
    const auto areaOf = [&](const char* name) {
      const Object* object = game->Find(name);
      for (const ScreenView::Item& item : view.Items()) {
        if (item.object == object && item.collider != nullptr) return item.rect;
      }
      // A plain ASSERT cannot be used in a lambda that returns a value. The failure is recorded
      // and an empty rectangle returned, so a missing indicator fails the test too instead of
      // passing as free.
      ADD_FAILURE() << name << " cannot be tapped";
      return Rect{};
    };
    for (const char* name : floorButtons) {
      const Rect button = areaOf(name);
      for (const char* indicator : {"BtnShare", "VipIndicator", "VipEventIndicator",
                                    "PackageIndicator", "btnLastEventPack"}) {
        EXPECT_FALSE(areaOf(indicator).Overlaps(button)) << indicator << " covers " << name;
      }
    }
  };
  expectFree({"Line1/OpenLineTap", "PressTap", "Press/Seat"});
  Run("drag 375 900 375 400\n wait 2");
  expectFree({"EventPoint/event_main"});
}

TEST_F(PackagesJourney, TheChineseEditionShowsNoRealMoneyOffer) {
  Resume(/*chinese=*/true, kStarterPack);
  Run("wait 2");
  EXPECT_FALSE(game->IsOnScreen("PopupStarterPackage"));
  EXPECT_FALSE(game->IsOnScreen("PackageIndicator"));
  DismissOffers();
  Run("tap BtnShop\n wait 1");
  // The offer is in the record, yet even the tab that would lead to it is absent.
  EXPECT_FALSE(game->IsOnScreen("Tab1"));
  EXPECT_FALSE(game->IsOnScreen("StarterPackagePage"));
  EXPECT_FALSE(game->IsOnScreen("PackagePage"));
}

}  // namespace
}  // namespace cw

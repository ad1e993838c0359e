/*
 * Drives the timed income boost, the flying balloon's offer and the VIP purchase through the
 * running game, and checks both the record and the screen. BoostJourney prepares a staffed stage
 * that earns without taps, and the balloon and VIP fixtures build on it, so each test begins with
 * Resume. The tests then tap through popups, let time pass with Wait or Away, and compare gold,
 * counters and labels from before and after.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/data_index.h"
#include "engine/anim/tweens.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/world.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/analytics/firebase_helper.h"
#include "shop/boosts/ads_time_button.h"
#include "shop/boosts/fly_ads_object.h"
#include "shop/boosts/popup_ads_currency.h"
#include "state/game_time.h"
#include "state/tuning.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"
#include "tables/shop/ad_double_info.h"

namespace cw {
namespace {

using testing::HasSubstr;
using testing::Not;

// An absence of this length crosses a midnight whatever the hour at which it begins.
constexpr int kSecondsPerDay = 24 * 3600;

class BoostJourney : public Journey {
 protected:
  /// Resumes a staffed sixth stage with the tutorial done.
  void Resume(bool chineseRegion = true) {
    Start({chineseRegion ? "region_chinese=true" : "region_chinese=false"});
    Run("until Press");
    // The record is changed first and the game restarted after it, so that the floor is built from
    // the staffed sixth stage. Offers are dismissed last, once the loaded game has had time to
    // open them.
    Home().ForcedClearStage(StageInfo::kIdxBase + 6);
    Home().SetMaxTutorialFlag();
    StaffStage(Home());
    game->Restart();
    Run("until Press\n wait 3");
    DismissOffers();
  }

  /// Gold earned in that many seconds of play.
  BigInt EarnedIn(double seconds) {
    // The result is a net difference, so nothing may be bought while the time runs.
    const BigInt before = Home().GetGold();
    game->Wait(seconds);
    return Home().GetGold() - before;
  }

  /// Taps through a reward and the showing of any new card, back to the boost.
  void TakeReward() {
    // The boost's close button can be tapped again only when no reward covers it, which makes it
    // the sign to stop. A failed ASSERT_TRUE leaves this helper alone; the calling test goes on.
    ASSERT_TRUE(TapThroughReward([this] { return game->CanTap("PopupAdsTime/btnClose"); }));
  }

  // Needs PopupAdsTime open and enough views left, since each round taps its button.
  void WatchBoostVideos(int views) {
    for (int view = 0; view < views; ++view) Run("tap playAdsButton\n wait 1");
  }

  // The seconds that the first view of a day adds to the boost, from the first row of the ordered
  // table.
  static int StepSeconds() { return Metadata::AdDouble().OrderList().front().Time; }
  static UserData& Home() { return Me::Home(); }
  static AdsTimeButton& X2() { return *TycoonFacade::mainUI()->btnAdsX2; }
};

TEST_F(BoostJourney, AViewDoublesIncomeAndTheButtonCountsDown) {
  Resume();
  game->Wait(60);  // Until the belt is full.
  // The income without the boost has to be measured now, as the baseline for the minute measured
  // after the view.
  const BigInt plain = EarnedIn(60);
  ASSERT_GT(plain, 0);

  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1");
  EXPECT_THAT(game->TextOf("additionAmountLabel"), HasSubstr("2h"));
  const BigInt gold = Home().GetGold();
  Run("tap playAdsButton\n wait 1");
  EXPECT_EQ(Home().remainAdActivationCount, Metadata::AdDouble().GetDataCount() - 1);
  EXPECT_GT(Home().GetGold(), gold);  // The view's own coin, and the sales of that second.
  Run("tap PopupAdsTime/btnClose\n wait 1");

  EXPECT_TRUE(X2().IsCounting());
  EXPECT_THAT(game->TextOf("AdsX2Button"), HasSubstr("1h 59m"));
  // Exact doubling would give 20 tenths of the plain income; the bounds allow a ratio between 1.7
  // and 2.3. Both sides are scaled so that whole numbers suffice: with 100 gold before, 171 to 229
  // would pass.
  const BigInt boosted = EarnedIn(60);
  // Sales are whole products, so a minute of each may differ by one sale or so.
  EXPECT_GT(boosted * 10, plain * 17);
  EXPECT_LT(boosted * 10, plain * 23);

  game->Away(1800);
  Run("wait 1");
  // Absence counts against the boost like play does. The 63 seconds are the minute of earning and
  // three waits of one second: the one after the view, the one after closing and the one after the
  // return. A step of 7200 leaves 7200 - 1800 - 63 = 5337.
  EXPECT_NEAR(Home().MultiplierActivationTime(), StepSeconds() - 1800 - 63, 3);
}

TEST_F(BoostJourney, ABoostThatEndsWhileAwayStopsAtZero) {
  Resume();
  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1\n tap playAdsButton\n wait 1\n back\n wait 1");
  // The absence is ten minutes longer than the boost, so a bare subtraction would end near -600
  // instead of 0.
  game->Away(StepSeconds() + 600);
  Run("wait 1");
  EXPECT_EQ(Home().MultiplierActivationTime(), 0);
  EXPECT_FALSE(X2().IsCounting());
  EXPECT_THAT(game->TextOf("AdsX2Button"), Not(HasSubstr("m")));
}

TEST_F(BoostJourney, MilestonesAreClaimedOnceAndTheViewsReturnAtMidnight) {
  Resume();
  const int views = Metadata::AdDouble().GetDataCount();
  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1");
  Run("tap spBoostInfo_Reward_A\n wait 1");
  EXPECT_FALSE(Home().MultiplierActivation_Reward_1);  // Not reached yet.

  // The boost runs down between views, so the second milestone wants one view beyond its step.
  WatchBoostVideos(5);
  Run("back\n wait 1");
  // The dot shows while milestones wait to be claimed, and must be gone further down, when both
  // are claimed and the views are used up.
  EXPECT_TRUE(game->IsOnScreen("AdsX2Button/RedDot"));
  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1");
  const int gems = Home().GetCash();
  Run("tap spBoostInfo_Reward_A");
  TakeReward();
  EXPECT_GT(Home().GetCash(), gems);
  // Taken after the first claim, so that a second payment for the same milestone would show as a
  // rise.
  const int paid = Home().GetCash();
  Run("tap spBoostInfo_Reward_A\n wait 1");
  EXPECT_EQ(Home().GetCash(), paid);
  EXPECT_TRUE(game->IsOnScreen("spBoostInfo_Reward_A/Sprite_Check"));
  Run("tap spBoostInfo_Reward_B");
  TakeReward();
  EXPECT_TRUE(Home().MultiplierActivation_Reward_2);

  // Five views were watched above, so these bring the day's total to exactly the number on offer.
  WatchBoostVideos(views - 5);
  EXPECT_EQ(Home().remainAdActivationCount, 0);
  EXPECT_FALSE(game->CanTap("playAdsButton"));
  EXPECT_TRUE(game->IsOnScreen("notAvailableContentObject"));
  Run("back\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("AdsX2Button/RedDot"));

  // Past the next midnight, the first opening already offers the new day's views.
  game->Away(kSecondsPerDay);
  Run("wait 1");
  DismissOffers();
  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1");
  EXPECT_THAT(game->TextOf("availableContentObject"), HasSubstr(std::to_string(views)));
  EXPECT_TRUE(game->CanTap("playAdsButton"));
  EXPECT_FALSE(Home().MultiplierActivation_Reward_1);
  EXPECT_FALSE(Home().MultiplierActivation_Reward_2);
}

TEST_F(BoostJourney, TheFirstOpeningOfANewDayOffersItsViews) {
  Resume();
  // Yesterday's views are used up, and no countdown has turned the day yet.
  Home().remainAdActivationCount = 0;
  // Puts the reset moment one tick into the past: the day has turned by the clock, while the
  // record still counts no views. Opening the popup has to bring them back by itself.
  Home().resetBasisDateTime = GameTime::LocalTicks() - 1;
  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1");
  EXPECT_TRUE(game->CanTap("playAdsButton"));
  EXPECT_THAT(game->TextOf("additionAmountLabel"), HasSubstr("2h"));
  Run("tap playAdsButton\n wait 1");
  EXPECT_NEAR(Home().MultiplierActivationTime(), StepSeconds(), 2);
}

class FlyingOfferJourney : public BoostJourney {
 protected:
  /// Waits for the balloon, with only the kind asked for on offer.
  PopupAdsCurrency& TapBalloon(int kind) {
    // The kind not wanted gets a start stage far beyond the sixth, so it cannot be offered: kind 0
    // shuts out the nuts and leaves gold, another kind shuts out the gold.
    TuningValues& tuning = Tuning();
    (kind == 0 ? tuning.Ad_fly_nut_start_stage : tuning.Ad_fly_start_stage) = 30000;
    // The balloon chooses at its last landing: make it choose again.
    game->Wait(tuning.Ad_fly_cool + 2 * tuning.Ad_fly_time);
    game->Until("ObjectRenderer", tuning.Ad_fly_cool + 2 * tuning.Ad_fly_time);
    Run("wait 2\n tap ObjectRenderer");
    // Noted directly after the tap, before the popup's waits, because the cool-down is measured
    // from here.
    tappedAt = Time::RealNow();
    Run("until PopupAdsCurrency\n wait 1");
    return *game->Find("PopupAdsCurrency")->Get<PopupAdsCurrency>();
  }

  // A flight is recognised by the balloon's position tween. The function is static and takes
  // nothing, so RunUntil can take it as its condition.
  static bool IsFlying() {
    return World::Current()
        .Find<FlyAdsObject>(Search::All)
        ->Owner()
        .Get<PositionTween>()
        ->IsPlaying();
  }

  // Real time of the latest balloon tap, in seconds; it means nothing before TapBalloon has run.
  double tappedAt = 0;
};

TEST_F(FlyingOfferJourney, AfterATapTheBalloonWaitsItsCoolDownOnceAndFliesAgain) {
  Resume();
  TapBalloon(0);
  Run("back\n wait 1");
  const TuningValues& tuning = Tuning();
  // From the tap to the next take-off there is one flight time and one cool-down. With 20 and 60
  // seconds that is 80; a cool-down counted twice would give 140 and miss the tolerance.
  const double cycle = tuning.Ad_fly_cool + tuning.Ad_fly_time;
  // The next flight, once the tapped one has ended.
  ASSERT_TRUE(game->RunUntil([] { return !IsFlying(); }, cycle));
  // This works only after the wait above: during the tapped flight the condition would hold at
  // once, and the measured time would be far too short.
  ASSERT_TRUE(game->RunUntil(IsFlying, 2 * cycle));
  EXPECT_NEAR(Time::RealNow() - tappedAt, cycle, 0.1);
}

TEST_F(FlyingOfferJourney, TheBalloonPaysItsGoldOnceAndDoubleWhileBoosted) {
  Resume();
  int shown = 0;
  // Connected before the first balloon is tapped, so that both showings of the offer are counted.
  FirebaseHelper::Reported().Connect([&shown](const std::string& name, const auto&) {
    if (name == "m_ad_fly_popup_open") ++shown;
  });
  const BigInt plainOffer = TapBalloon(0).Amount();
  ASSERT_GT(plainOffer, 0);
  EXPECT_FALSE(game->IsOnScreen("objMarkX2"));

  // The switch leads to the boost, and the offer is drawn again once that closes.
  Run("tap spX2_BG\n until PopupAdsTime\n wait 1\n tap playAdsButton\n wait 1\n back\n wait 1");
  // Looked up anew instead of kept from the first showing, since the offer was opened again after
  // the boost closed.
  const PopupAdsCurrency& offer = *game->Find("PopupAdsCurrency")->Get<PopupAdsCurrency>();
  EXPECT_EQ(offer.Amount(), plainOffer * 2);
  EXPECT_TRUE(game->IsOnScreen("objMarkX2"));
  EXPECT_EQ(game->TextOf("spX2_BG"), "x2 boost\nOn");
  EXPECT_EQ(shown, 2);  // The offer is shown anew.

  const BigInt gold = Home().GetGold();
  // Copied before the taps, because the popup is closed by the time the amount is compared.
  const BigInt amount = offer.Amount();
  game->Tap("btnADS");
  game->Tap("btnADS");  // Still on screen while the window closes.
  Run("wait 1");
  const BigInt gained = Home().GetGold() - gold;
  // The floor goes on selling during the second, so the gain may exceed the offer, but a second
  // payment would reach twice its amount. For an offer of 100, a gain from 100 to 199 passes.
  EXPECT_GE(gained, amount);
  EXPECT_LT(gained, amount * 2);
  EXPECT_FALSE(game->IsOnScreen("PopupAdsCurrency"));
}

TEST_F(FlyingOfferJourney, TheBalloonBringsNuts) {
  Resume();
  const BigInt offer = TapBalloon(DataIndex::UpgradeCardItem).Amount();
  ASSERT_GT(offer, 0);
  EXPECT_FALSE(game->IsOnScreen("spX2_BG"));
  const int nuts = Home().GetUpgradeItem();
  Run("tap btnADS\n wait 1");
  // Nuts are compared exactly, unlike gold, which the floor's sales raise in the meantime.
  EXPECT_EQ(Home().GetUpgradeItem(), nuts + offer.ToInt());
}

class VipJourney : public BoostJourney {
 protected:
  // Goes from the indicator through the VIP popup to the store window, and pays or cancels there.
  // The VIP popup stays open afterwards, so the caller can read its button and has to go back
  // itself.
  void BuyThroughStore(std::string_view indicator, bool pay) {
    game->Tap(indicator);
    Run("wait 1\n tap btnBuy\n until PopupStore\n wait 1");
    game->Tap(pay ? "PopupStore/btnBuy" : "PopupStore/btnCancel");
    Run("wait 2");
  }
};

TEST_F(VipJourney, AVipIsBoughtOnceAndKeptAfterARestart) {
  Resume(/*chineseRegion=*/false);
  ASSERT_TRUE(game->CanTap("VipIndicator"));
  EXPECT_FALSE(game->IsOnScreen("VipEventIndicator"));

  // The cancelled purchase comes first: it must leave the ads, the price on the button and the
  // indicator as they were, so that the paid one can start from the same state.
  BuyThroughStore("VipIndicator", /*pay=*/false);
  EXPECT_FALSE(Home().IsAdsSkipActive());
  EXPECT_FALSE(GameAdManager::Instance().IsAdRemoved());
  EXPECT_THAT(game->TextOf("Popupvip/btnBuy"), HasSubstr("$"));
  Run("back\n wait 1");
  EXPECT_TRUE(game->IsOnScreen("VipIndicator"));

  BuyThroughStore("VipIndicator", /*pay=*/true);
  EXPECT_TRUE(Home().IsAdsSkipActive());
  EXPECT_EQ(game->TextOf("Popupvip/btnBuy"), "In effect");
  EXPECT_FALSE(game->CanTap("Popupvip/btnBuy"));  // Bought already: no second purchase.
  Run("back\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("VipIndicator"));

  // After the restart the VIP can only come from what was saved.
  game->Restart();
  Run("until Press\n wait 3");
  DismissOffers();
  EXPECT_TRUE(Home().IsAdsSkipActive());
  EXPECT_FALSE(game->IsOnScreen("VipIndicator"));
  Run("tap AdsX2Button\n until PopupAdsTime\n wait 1");
  EXPECT_TRUE(game->IsOnScreen("VipIconObject"));
  EXPECT_FALSE(game->IsOnScreen("ConnectVipButton"));
  const int adCoins = Home().GetAdCoin();
  Run("tap playAdsButton\n wait 1");
  EXPECT_TRUE(Home().IsMultiplierActivated());
  EXPECT_EQ(Home().GetAdCoin(), adCoins);  // No video was shown.
}

TEST_F(VipJourney, TheShopsVipCellAlsoTakesTheIndicatorAway) {
  Resume(/*chineseRegion=*/false);
  Run("tap BtnShop\n wait 1\n tap Tab4\n wait 1\n tap VipCell/btnBuy\n until PopupStore\n wait 1");
  Run("tap PopupStore/btnBuy\n wait 2");
  EXPECT_TRUE(Home().IsAdsSkipActive());
  EXPECT_EQ(game->TextOf("VipCell/btnBuy"), "In effect");
  Run("tap PopupShop/btnClose\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("VipIndicator"));
}

TEST_F(VipJourney, TheEventVipHoldsInItsEventOnly) {
  Resume(/*chineseRegion=*/false);
  TycoonFacade::ChangeGame(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
  Run("wait 6");
  DismissOffers();
  ASSERT_TRUE(game->CanTap("VipEventIndicator"));
  EXPECT_TRUE(game->IsOnScreen("VipIndicator"));

  BuyThroughStore("VipEventIndicator", /*pay=*/true);
  // Home() now gives the event's record and GetBaseHome() the main game's, so the two checks show
  // that the purchase counts in one of them only.
  EXPECT_TRUE(Home().IsAdsSkipActive());
  EXPECT_FALSE(Me::GetBaseHome().IsAdsSkipActive());
  EXPECT_EQ(game->TextOf("Popupvip2/btnBuy"), "In effect");
  Run("back\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("VipEventIndicator"));
  // The main VIP is still for sale, and still offered.
  EXPECT_TRUE(game->IsOnScreen("VipIndicator"));
  Run("tap VipIndicator\n wait 1");
  EXPECT_THAT(game->TextOf("Popupvip/btnBuy"), HasSubstr("$"));
}

}  // namespace
}  // namespace cw

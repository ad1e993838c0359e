/*
 * Buys the running event's pass in both regions and checks prices, grants and what stays unchanged
 * when a purchase falls through. The Chinese build pays in ad coins at the tap, while the
 * worldwide build asks in the PopupStore window first, and Buy hides that difference from the
 * tests. OpenPass must come first in a test, since it starts the game and sets the region and the
 * event that Buy and Event() rely on.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/game_type.h"
#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"
#include "events/pass/popup_premium_pass.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/tuning.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "tables/events/event_period_info.h"
#include "ui/effects/tween_object_currency.h"

namespace cw {
namespace {

// Decides the currency: ad coins in the Chinese build, the store's dollars elsewhere. The expected
// balance therefore stays at 500 in every worldwide branch.
enum class Region { Chinese, Worldwide };

/// A player on the sixth stage of the main game, in front of the running event's pass.
class PremiumPassJourney : public Journey {
 protected:
  void OpenPass(Region region, int adCoins = 500) {
    chinese = region == Region::Chinese;
    Start({chinese ? "region_chinese=true" : "region_chinese=false"});
    Run("skip 6\n give 10901 " + std::to_string(adCoins));
    // Event() looks up its record by this index, so it is meaningful only from here on.
    eventType = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
    ASSERT_NE(eventType, 0);
    Run("tap btnEventReward\n wait 1.5");
    OpenOffer();
  }

  void OpenOffer() { Run("tap btnPremiumPass\n until Popuppremium\n wait 1"); }

  /// Taps a buy button and, in the standard build, confirms the store's question.
  void Buy(std::string_view button) {
    game->Tap(button);
    if (!chinese) Run("until PopupStore\n wait 0.5\n tap PopupStore/btnBuy");
    game->Wait(0.2);
    // Sampled 0.2 seconds after the purchase, while bonus icons would still be on their way. The
    // longer wait that follows lets them land before anything else is checked.
    partTimersInFlight = Flying("AD_PartTime");
    game->Wait(1.5);
  }

  /// Taps through the reward and the showing of any new card, back to the pass.
  void TakeReward() {
    // Each turn taps the first of the three buttons that can be tapped, then waits a second. It
    // works only while pass B is unsold, because that purchase removes the button the loop waits
    // for.
    for (int step = 0; step < 30 && !game->CanTap("btnPremiumPass"); ++step) {
      for (const char* button : {"BtnExit", "BtnStart", "BtnTouch"}) {
        if (game->CanTap(button)) {
          game->Tap(button);
          break;
        }
      }
      game->Wait(1);
    }
    ASSERT_TRUE(game->CanTap("btnPremiumPass"));
  }

  /// The icons in flight that show this picture.
  static int Flying(std::string_view picture) {
    int count = 0;
    for (const auto* icon :
         TycoonFacade::mainUI()->Owner().GetAllInChildren<TweenObjectCurrency>()) {
      const auto* sprite = icon->Owner().GetInChildren<Sprite>();
      // An icon without a sprite is passed over.
      if (sprite != nullptr && sprite->PictureName() == picture) ++count;
    }
    return count;
  }

  static int AdCoins() { return Me::GetBaseHome().GetAdCoin(); }
  // Fetched anew at each call, so it can still be used after a restart.
  EventData& Event() const { return Me::GetHomeType(eventType).eventData; }
  std::string Where() const { return chinese ? "in the region build" : "in the standard build"; }

  bool chinese = false;
  int eventType = 0;
  int partTimersInFlight = 0;
};

TEST_F(PremiumPassJourney, PassAOpensThePremiumTrackAndBThenCostsTheRest) {
  // Each turn starts a fresh game through OpenPass, so the second region begins with 500 coins and
  // no pass.
  for (const Region region : {Region::Chinese, Region::Worldwide}) {
    OpenPass(region);
    SCOPED_TRACE(Where());
    EXPECT_EQ(game->TextOf("btnATypeBuy"), chinese ? "40" : "$9.99");
    EXPECT_EQ(game->TextOf("btnBTypeBuy"), chinese ? "120" : "$34.99");
    Run("back\n wait 1");
    EXPECT_TRUE(game->IsOnScreen("Premium0/spLock"));

    OpenOffer();
    Buy("btnATypeBuy");
    // Bought from the main game, the pass sends no part-timer icons flying. Inside the event,
    // tested further down, it does.
    EXPECT_EQ(partTimersInFlight, 0);
    EXPECT_TRUE(Event().isPremium);
    EXPECT_FALSE(Event().isPremium_B);
    EXPECT_FALSE(game->IsOnScreen("Popuppremium"));
    EXPECT_FALSE(game->IsOnScreen("Premium0/spLock"));
    EXPECT_EQ(AdCoins(), chinese ? 460 : 500);

    // A reached premium step can now be claimed.
    Run("give 11001 40\n tap TabPass\n wait 1.5\n tap Premium0\n until PopupReward\n wait 1");
    EXPECT_EQ(Event().pointRewardPreCnt, 1);
    TakeReward();

    OpenOffer();
    EXPECT_TRUE(game->IsOnScreen("DisableContentsObject"));
    EXPECT_FALSE(game->IsOnScreen("AvailableContentsObject"));
    EXPECT_FALSE(game->CanTap("btnATypeBuy"));
    // Having A lowers the price of B from 120 to 90. The coins go 500 - 40 = 460, then 460 - 90 =
    // 370, so the two steps cost 130 against 120 for B at once.
    EXPECT_EQ(game->TextOf("btnBTypeBuy"), chinese ? "90" : "$24.99");
    EXPECT_THAT(game->TextOf("bTypeLastPriceObject"), testing::HasSubstr("$34.99"));
    // Taken after the claim, so that the difference below is the pass's bonus alone.
    const BigInt value = Event().pointPassValue;
    Buy("btnBTypeBuy");
    EXPECT_TRUE(Event().isPremium_B);
    EXPECT_EQ(Event().pointPassValue, value + BigInt(Tuning().pass2_sunflower_point));
    EXPECT_EQ(AdCoins(), chinese ? 370 : 500);
    EXPECT_FALSE(game->IsOnScreen("btnPremiumPass"));
  }
}

TEST_F(PremiumPassJourney, InsideTheEventItsBonusesFlyToTheirButtons) {
  OpenPass(Region::Chinese);
  Run("back\n wait 1");
  TycoonFacade::ChangeGame(eventType);
  game->Wait(6);
  DismissOffers();
  ASSERT_EQ(CurrentGameType(), eventType);
  // A known starting count, so the raise can be checked as an exact sum.
  Event().EmployCnt = 2;

  // As the clear of an event stage offers it.
  TycoonFacade::mainUI()->OpenPremiumPassPopup(eventType);
  Run("until Popuppremium\n wait 1");
  // Tapped directly instead of through Buy, because two kinds of icon have to be counted at the
  // same moment. The Chinese build has no store question to confirm.
  game->Tap("btnATypeBuy");
  game->Wait(0.2);
  EXPECT_GT(Flying("AD_PartTime"), 0);
  EXPECT_GT(Flying("Shop_Box0"), 0);
  game->Wait(2);
  EXPECT_TRUE(Event().isPremium);
  EXPECT_EQ(Event().EmployCnt, 2 + Tuning().pass_partime_maxcount_up);
  EXPECT_EQ(AdCoins(), 460);
}

TEST_F(PremiumPassJourney, TheBundleIsPaidOnceAndOpensBothPasses) {
  for (const Region region : {Region::Chinese, Region::Worldwide}) {
    OpenPass(region);
    SCOPED_TRACE(Where());
    Buy("btnBTypeBuy");
    EXPECT_TRUE(Event().isPremium);
    // B bought without A sets both flags for the single full price, 500 - 120 = 380.
    EXPECT_TRUE(Event().isPremium_B);
    EXPECT_EQ(Event().pointPassValue, BigInt(Tuning().pass2_sunflower_point));
    EXPECT_EQ(AdCoins(), chinese ? 380 : 500);
    EXPECT_FALSE(game->IsOnScreen("Premium0/spLock"));
  }
}

TEST_F(PremiumPassJourney, ARefusedPurchaseChangesNothingAndTheWindowStays) {
  OpenPass(Region::Worldwide);
  for (const char* leave : {"tap PopupStore/btnCancel", "back"}) {
    Run("tap btnBTypeBuy\n until PopupStore\n wait 0.5");
    Run(leave);
    game->Wait(1);
    EXPECT_FALSE(Event().isPremium) << leave;
    EXPECT_EQ(Event().pointPassValue, BigInt(0)) << leave;
    EXPECT_TRUE(game->CanTap("btnBTypeBuy")) << leave;
  }

  // One coin short of the price of 40: nothing is taken, nothing is granted and the button stays
  // usable.
  OpenPass(Region::Chinese, /*adCoins=*/39);
  Run("tap btnATypeBuy\n wait 0.5");
  EXPECT_EQ(AdCoins(), 39);
  EXPECT_FALSE(Event().isPremium);
  EXPECT_TRUE(game->CanTap("btnATypeBuy"));
}

TEST_F(PremiumPassJourney, APaidPassIsGrantedOnceAfterItsWindowHasClosed) {
  OpenPass(Region::Worldwide);
  Run("tap btnBTypeBuy\n until PopupStore\n wait 0.5");
  // The pass window is closed through its handler while the store's question is still open, so the
  // payment arrives with no window left to receive it.
  TycoonFacade::mainUI()->GetPremiumPassPopup()->OnClickClose();
  Run("wait 1\n tap PopupStore/btnBuy\n wait 1.5");
  EXPECT_FALSE(game->IsOnScreen("Popuppremium"));
  EXPECT_TRUE(Event().isPremium_B);
  EXPECT_FALSE(game->IsOnScreen("Premium0/spLock"));

  const BigInt value = Event().pointPassValue;
  // Exactly one bonus. A second grant, at the purchase or after the restart below, would show up
  // as a larger value.
  EXPECT_EQ(value, BigInt(Tuning().pass2_sunflower_point));
  game->Restart();
  Run("until Press\n wait 1");
  EXPECT_TRUE(Event().isPremium);
  EXPECT_TRUE(Event().isPremium_B);
  EXPECT_EQ(Event().pointPassValue, value);
}

}  // namespace
}  // namespace cw

/*
 * Checks that chests, absence earnings, daily rewards and collection rewards are each paid exactly
 * once, whichever button is used and however often it is pressed. The chest tests share Present,
 * which opens the presenter and then grants the lines itself, so the presenter's buttons only add
 * the extra from doubling. Expected amounts are always counted from nutsBefore, taken just ahead
 * of both steps.
 */
#include <gmock/gmock.h>

#include "core/time_util.h"
#include "engine/data/localization.h"
#include "progression/rewards/popup_reward.h"
#include "state/tuning.h"
#include "support/reward_journey.h"
#include "support/screen_parts.h"

namespace cw {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kNut = DataIndex::FreeNutIdx;

class Chest : public RewardJourney {
 protected:
  /// Presents and grants five nuts and three gems, with the doubling allowed.
  void Present() {
    // The order matters: the chest reveals the gems (x3) first and the nuts (x5) second.
    const RewardList lines{{DataIndex::FreeCashIdx, 3}, {kNut, 5}};
    nutsBefore = Nuts();
    presenter = Hub().OpenRewardPopup(lines, true, [this] { ++closings; });
    Me::Home().Grant(lines);
  }
  static void MakeVip(UserData& record) { record.setAdsSkipActive(true); }

  int nutsBefore = 0;
  // Counts calls of the closing callback: one after a plain claim, none after a claim with the
  // video.
  int closings = 0;
  Handle<PopupReward> presenter;
};

TEST_F(Chest, OpensByItselfRevealsInOrderAndPaysOnceWithoutTheVideo) {
  StartOnStage(4);
  Present();
  // The back press must not close the chest, and BtnStart is never tapped, so within three seconds
  // the chest has to open by itself.
  Run("back\nwait 3\ntap PopupReward/BtnTouch");
  EXPECT_THAT(game->TextOf("PopupReward/ShowItem"), HasSubstr("x3"));
  Run("tap PopupReward/BtnTouch");  // The first line is still in the air.
  EXPECT_THAT(game->TextOf("PopupReward/ShowItem"), HasSubstr("x3"));
  Run("wait 0.5\ntap PopupReward/BtnTouch");
  EXPECT_THAT(game->TextOf("PopupReward/ShowItem"), HasSubstr("x5"));
  Run("tap PopupReward/BtnTouch");
  // The way out does not appear at the very moment of the last reveal, so a hurried tap cannot hit
  // it.
  EXPECT_FALSE(game->IsOnScreen("PopupReward/BtnExit"));
  ClaimChest();
  EXPECT_EQ(Nuts(), nutsBefore + 5);
  EXPECT_EQ(closings, 1);
}

TEST_F(Chest, AVideoDoublesItAndSparesThePlayerWhatWouldFollow) {
  StartOnStage(4);
  Present();
  SkipThroughChest();
  DoubleTap("PopupReward/BtnDouble");
  EXPECT_THAT(game->TextOf("PopupReward/Container"), HasSubstr("x10"));
  ClaimChest();
  // Five nuts granted by Present plus one extra of five. A second payment for the double tap would
  // make fifteen.
  EXPECT_EQ(Nuts(), nutsBefore + 10);
  EXPECT_EQ(closings, 0);
}

// The skip button and the claim row keep their distances from the bottom edge on every phone,
// below the horizon of a backdrop that grows to cover a taller screen.
TEST_F(Chest, ItsButtonsKeepToTheBottomEdgeOnEveryPhone) {
  const auto fromBottom = [this](std::string_view name) {
    return game->Find(name)->ScreenRect().min.y;
  };
  // One helper per button, both living across the whole loop so that they are given the distance
  // on every phone.
  AsOnTheDesignScreen skip;
  AsOnTheDesignScreen claim;
  for (const PhoneShape& shape : kPhoneShapes) {
    SCOPED_TRACE(testing::Message() << shape.pixels.x << "x" << shape.pixels.y);
    // The screen options have to be set before StartOnStage, which starts the game with them.
    options.screen = shape.pixels;
    options.safeArea = shape.safeArea;
    StartOnStage(4);
    Present();
    Run("wait 0.5\n tap PopupReward/BtnStart\n wait 0.7\n tap PopupReward/BtnTouch\n wait 0.3");
    EXPECT_GT(skip.Expect(fromBottom("PopupReward/BtnSkip")), 0);
    Run("tap PopupReward/BtnSkip\n until PopupReward/BtnExit\n wait 0.5");
    EXPECT_GT(claim.Expect(fromBottom("PopupReward/BtnExit")), 0);
    // Drops the game before the next shape is written, so each phone gets a fresh start.
    game.reset();
  }
}

// A multiplier other than 2 tells "twice" from "times the multiplier", and a second press made
// while the presenter closes must not pay again.
TEST_F(Chest, AVipGetsTheExtraFromTheClaimButtonWhereThereIsNoVipButton) {
  StartOnStage(4, MakeVip);
  Tuning().Ad_Chest_double_value = 3;
  Present();
  SkipThroughChest();
  EXPECT_THAT(game->TextOf("PopupReward/Container"), HasSubstr("x15"));
  game->Until("PopupReward/BtnExit");
  presenter->OnClickClaim();
  // The handle must still be alive here, or the second press would not test a closing presenter.
  // With a multiplier of 3 the total is 5 + 10 = 15; paying twice would give 25, and plain
  // doubling only 10.
  ASSERT_TRUE(presenter);
  presenter->OnClickClaim();
  EXPECT_EQ(Nuts(), nutsBefore + 15);
}

TEST_F(Chest, AVipElsewhereClaimsWithTheVipButtonAlone) {
  StartOnStage(4, MakeVip, {"region_chinese=false"});
  Present();
  SkipThroughChest();
  // Gives the plain claim button time to appear, so that its absence means something.
  game->Wait(2);
  EXPECT_FALSE(game->IsOnScreen("PopupReward/BtnExit"));
  game->Until("PopupReward/BtnVip");
  presenter->OnClickVip();
  ASSERT_TRUE(presenter);
  presenter->OnClickVip();
  EXPECT_EQ(Nuts(), nutsBefore + 10);
}

TEST_F(Chest, BeforeTheOfferAVipIsShownOnlyWhatIsPaid) {
  // At stage 2 doubling is not offered yet, so even a VIP gets the plain five and must not be
  // shown a multiplied amount.
  StartOnStage(2, MakeVip);
  Present();
  SkipThroughChest();
  EXPECT_FALSE(game->IsOnScreen("PopupReward/MultipliedIconObject"));
  ClaimChest();
  EXPECT_EQ(Nuts(), nutsBefore + 5);
}

// The stage clear opens its chest just before it grants it, so a card met for the first time has
// no record yet when the cells are filled.
TEST_F(Chest, ANewCardCountsTowardsItsNextLevelAndThePressCardShowsItHasNone) {
  constexpr int kLateManager = 50211;
  constexpr int kCard = static_cast<int>(REWARDTYPE::CARD);
  StartOnStage(4);
  // Neither card may be owned beforehand, since the test is about cells filled without a record.
  ASSERT_FALSE(Me::Home().GetCard(kLateManager));
  ASSERT_FALSE(Me::Home().GetCard(DataIndex::MoldManagerIdx));
  const RewardList lines{{kLateManager, 2, 0, kCard}, {DataIndex::MoldManagerIdx, 1, 0, kCard}};
  presenter = Hub().OpenRewardPopup(lines);
  Me::Home().Grant(lines);
  SkipThroughChest();
  game->Wait(0.5);
  const std::string grid = game->TextOf("PopupReward/Container");
  // Readable only after the grant, which creates the card's record. The two copies granted then
  // show as "2/needed", while the press card shows the word for its maximum and not a count over
  // zero.
  const int needed = Me::Home().GetCard(kLateManager)->NeedCardCount();
  ASSERT_GT(needed, 0);
  EXPECT_THAT(grid, HasSubstr(Format("2/{0}", needed)));
  EXPECT_THAT(grid, HasSubstr(Localize("MAX")));
  EXPECT_THAT(grid, Not(HasSubstr("/0")));
}

TEST_F(Chest, AWindowThatOpensMeanwhileLiesOverIt) {
  StartOnStage(4);
  Run("tap BtnDaily\nwait 0.5\ntap PopupDailyReward/btnClose");
  Present();
  Run("wait 1\naway 600\nwait 0.5");
  EXPECT_TRUE(game->CanTap("PopupOfflineReward/btnGet"));
}

struct OfflineClaim {
  // Also serves as the name of the test case, so it must be unique among the values and made of
  // letters, digits or underscores.
  const char* button;
  // The whole payment as a multiple of the offer, so 1 is the plain amount and 3 is the offer plus
  // twice as much again.
  int multiplier;
  bool costsGems;
};

class Absence : public RewardJourney, public testing::WithParamInterface<OfflineClaim> {};

TEST_P(Absence, IsPaidExactlyOnce) {
  // Staff are there to earn during the absence, and the gems let the spending button succeed.
  StartOnStage(4, [](UserData& record) {
    StaffStage(record);
    record.AddItemCount(DataIndex::FreeCashIdx, 1000);
  });
  // Two absences of 3600 seconds make one offer for two hours. If the evaluations added up
  // instead, one hour plus two would pay 1.5 times this amount.
  const BigInt offer = Stage().GetOfflineGoldTemp(2 * kSecondsPerHour, true, false);
  ASSERT_GT(offer, 0);
  // The second evaluation replaces the first.
  Run("away 3600\nuntil PopupOfflineReward\naway 3600\nwait 0.5");
  // Both balances are read after the absences and before the tap, so only the claim and the sales
  // in between can change them.
  const BigInt gold = Me::Home().GetGold();
  const int gems = Gems();

  DoubleTap(std::string("PopupOfflineReward/") + GetParam().button);
  // The factory goes on selling meanwhile.
  EXPECT_NEAR((Me::Home().GetGold() - gold).ToDouble() / offer.ToDouble(), GetParam().multiplier,
              0.01);
  EXPECT_EQ(Gems() < gems, GetParam().costsGems);
  // A claim that had not been saved would bring the window back after the restart.
  game->Restart();
  WaitForFloor();
  EXPECT_FALSE(game->IsOnScreen("PopupOfflineReward"));
}

// Closing the window is not a refusal: btnClose pays the same single amount as btnGet.
INSTANTIATE_TEST_SUITE_P(By, Absence,
                         testing::Values(OfflineClaim{"btnGet", 1, false},
                                         OfflineClaim{"btnClose", 1, false},
                                         OfflineClaim{"showAdButton", 2, false},
                                         OfflineClaim{"spendGemButton", 3, true}),
                         [](const auto& claim) { return claim.param.button; });

using Treats = RewardJourney;

TEST_F(Treats, TheDailyRewardIsTakenOnceADay) {
  StartOnStage(4);
  const int nuts = Nuts();
  Run("tap BtnDaily\nwait 0.5");
  // Each day is labelled with the key of the row it pays.
  const std::string track = game->TextOf("PopupDailyReward");
  EXPECT_THAT(track, HasSubstr(LocalizeFormat("popup_daily_day", 1)));
  // The track ends at the seventh day, so no label for an eighth may appear.
  EXPECT_THAT(track, Not(HasSubstr(LocalizeFormat("popup_daily_day", 8))));
  DoubleTap("PopupDailyReward/BtnClaim");
  EXPECT_GT(Nuts(), nuts);
  EXPECT_EQ(Me::Home().DailyRewardCount, 1);

  // A day away also earns an absence reward, whose window has to be claimed before the daily
  // button can be reached.
  game->Restart(kSecondsPerDay);
  WaitForFloor();
  Run(R"(tap PopupOfflineReward/btnGet
         wait 0.5
         tap BtnDaily
         wait 0.5
         tap PopupDailyReward/BtnClaim)");
  EXPECT_EQ(Me::Home().DailyRewardCount, 2);
}

TEST_F(Treats, TooFewGemsLeadToTheShopAndTheOfferWaits) {
  // The stage is staffed, so there is an offer, but no gems are given. The spending button
  // therefore opens the shop, and the unpaid offer must still be there once the shop is closed.
  StartOnStage(4, StaffStage);
  Run(R"(away 7200
         wait 0.5
         tap PopupOfflineReward/spendGemButton
         wait 0.5
         tap PopupShop/btnClose
         wait 0.5)");
  EXPECT_EQ(Gems(), 0);
  EXPECT_TRUE(game->CanTap("PopupOfflineReward/btnGet"));
}

TEST_F(Treats, TheCollectionPaysEachCakeAndEachFinishedEventOnce) {
  constexpr int kEvent = 6;
  StartOnStage(4, [](UserData& record) {
    // Five cakes complete the event, so both the single cakes and the event's own reward can be
    // claimed.
    for (int number = 1; number <= 5; ++number) record.collectionData.AddCollection(kEvent, number);
  });
  EXPECT_TRUE(game->IsOnScreen("BtnCollection/RedDot"));
  Run("tap BtnCollection\nwait 0.5");
  for (const char* script : {"tap MainPage/Cake2", "tap btnEvent\ntap EventPage/btnReward"}) {
    // Gems and nuts are added up, so the check does not depend on which of the two a reward pays.
    const int before = Gems() + Nuts();
    Run(script);
    EXPECT_GT(Gems() + Nuts(), before) << script;
  }
  EXPECT_TRUE(game->IsOnScreen("EventPage/lbRewardComplete"));

  const int gems = Gems();
  // Cake2 was already claimed above and must pay nothing more. Cake5 is tapped for the first time,
  // and its reward is not in gems.
  Run("tap btnMain\ntap MainPage/Cake2\ntap MainPage/Cake5");
  EXPECT_EQ(Gems(), gems);
  // These are the last three cakes. The red dot goes out only once nothing is left to claim.
  Run("tap MainPage/Cake1\ntap MainPage/Cake3\ntap MainPage/Cake4\nback\nwait 0.5");
  EXPECT_FALSE(game->IsOnScreen("BtnCollection/RedDot"));
}

}  // namespace
}  // namespace cw

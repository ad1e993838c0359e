/*
 * Buys, or fails to buy, what the shop offers, and compares gems, card copies, nuts and gold
 * before and after. Most tests begin with Resume, which arranges a record, restarts the game on it
 * and starts recording analytics events; then they open a tab, tap buttons by name and read the
 * record back. The edition chosen at the start decides which tabs and store rows exist. Gold keeps
 * growing while a test runs, so it is checked within bounds, whereas the other holdings are
 * compared exactly.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/screen.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/scene/object.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "shop/popup_shop.h"
#include "shop/shortage/shortage.h"
#include "state/game_time.h"
#include "state/tuning.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/rewards/item_info.h"
#include "tables/shop/package_info.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kGems = DataIndex::FreeCashIdx;
constexpr int kNuts = DataIndex::UpgradeCardItem;
constexpr int kManager = 50201;
constexpr int kFreeChestRow = 190001;
constexpr int kLegendChestRow = 190005;

// Gives the shop tests a prepared player, short ways to reach a tab or a window, and sums of what
// the player owns. Being Tracked lets it connect itself to the analytics signal.
class ShopJourney : public Journey, public Tracked {
 protected:
  enum class Edition { Chinese, Worldwide };

  /// Resumes a staffed sixth stage, with the tutorial done and the given gems.
  void Resume(Edition edition, int gems, const Action& arrange = {}) {
    Start({edition == Edition::Chinese ? "region_chinese=true" : "region_chinese=false"});
    Run("until Press");
    Home().ForcedClearStage(StageInfo::kIdxBase + 6);
    Home().SetMaxTutorialFlag();
    StaffStage(Home());
    // Adds the difference, which may be negative, so the balance ends at the wanted figure: with
    // 20 gems owned and 450 asked for, 430 are added.
    Home().AddItemCount(kGems, gems - Home().GetCash());
    // Runs after the defaults, so a test can override them, and before the restart, so the game
    // loads the arranged record.
    if (arrange) arrange();
    game->Restart();
    Run("until Press\n wait 3");
    DismissOffers();
    // Connected only after the restart, so events reported while the record was being prepared are
    // not collected.
    FirebaseHelper::Reported().Connect(
        this, [this](const std::string& name, const auto&) { events.push_back(name); });
  }

  void OpenTab(std::string_view tab) {
    Run("tap BtnShop\n wait 1");
    game->Tap(tab);
    game->Wait(1);
  }

  void ScrollToTheEnd() {
    for (int swipe = 0; swipe < 2; ++swipe) Run("drag 375 1000 375 300\n wait 1");
  }

  /// Taps through the chest and the showing of any new card, back to the shop.
  void TakeReward() {
    // The shop's close button can be tapped only once nothing covers it, which marks the end of
    // the reward's screens.
    ASSERT_TRUE(TapThroughReward([this] { return game->CanTap("PopupShop/btnClose"); }));
  }

  /// Opens the shortage shop of the card that the first offer shows.
  int OpenShortageShop() {
    OpenTab("Tab2");
    // The card cannot be levelled up with what the player has, so the level-up button opens the
    // shortage shop instead.
    Run("tap Offer1/BtnClick\n wait 1\n tap BtnLevelup\n until PopupConnectShop\n wait 1");
    return Home().shopData.randCardList[0].CardIdx;
  }

  // Adds up the copies over every card, so a chest's yield shows whichever cards it happened to
  // hold.
  static int Copies() {
    int copies = 0;
    for (const auto& [idx, card] : Home().cards) copies += card->Exp();
    return copies;
  }

  /// All that a purchase could give or take, but the gold, which the factory earns meanwhile.
  static std::string Holdings() {
    const Json record = Json::Parse(Home().ToText()).value_or(Json());
    std::string holdings;
    // The parts are joined in a fixed order, so comparing two strings covers all of them at once.
    for (const char* part : {"inventory", "cards", "ShopData", "packageData", "IsAdsSkipActivated",
                             "OfferwallAdsRewardTimer", "_strMultiplierActivationTime"}) {
      holdings += record[part].Dump();
    }
    return holdings;
  }

  static UserData& Home() { return Me::Home(); }
  // Dereferences the lookup directly, so the key has to be in the shop table.
  static const ShopRow& Row(int key) { return *Metadata::Shop().GetInfo(key); }

  std::vector<std::string> events;
};

TEST_F(ShopJourney, TheTutorialsChestIsAGiftThatStartsNoWait) {
  Resume(Edition::Chinese, 0,
         [] { Home().TutorialFlag = static_cast<int>(TUTORIAL_FLAG::CLICK_GACHA_FREE) - 1; });
  Run("tap BtnShop\n until Cover");
  while (game->IsOnScreen("Cover")) Run("wait 4\n tap Cover\n wait 1");
  EXPECT_TRUE(game->IsOnScreen("Row190001/TutorialArrow"));

  const int copies = Copies();
  game->Tap("Row190001/btnBuy");
  // The cards are already in the record right after the tap, before the reward window has been
  // waited for.
  EXPECT_GT(Copies(), copies);
  EXPECT_TRUE(Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE));
  // The gift leaves the ordinary free chest available, so its waiting time has not begun.
  EXPECT_TRUE(Home().shopData.IsPossibleOpenFreeChest(Row(kFreeChestRow).Time_idx));
  EXPECT_THAT(events, Not(Contains("m_ad_chest_buy_free")));
  game->Until("PopupReward");
  EXPECT_FALSE(game->IsOnScreen("Row190001/TutorialArrow"));
}

TEST_F(ShopJourney, FreeChestsAndGemsReturnWhenTheirWaitIsOver) {
  Resume(Edition::Chinese, 0);
  OpenTab("Tab2");
  EXPECT_FALSE(game->IsOnScreen("Tab1"));
  EXPECT_FALSE(game->IsOnScreen("Tab4"));
  for (const char* button : {"Row190001/btnBuy", "Row190004/btnBuy"}) {
    // Checked before each of the two chests: the dot has to stay after the first is taken and go
    // only after the second.
    EXPECT_TRUE(game->IsOnScreen("Tab2/RedDot"));
    game->Tap(button);
    TakeReward();
  }
  EXPECT_FALSE(game->IsOnScreen("Tab2/RedDot"));
  EXPECT_THAT(events, Contains("m_ad_chest_buy_free"));

  const int copies = Copies();
  // The chest is waiting again, so its tap gives nothing, and of the two taps on the video button
  // only the first pays.
  Run("tap Row190001/btnBuy\n tap btnAds\n wait 1\n tap btnAds\n wait 1");
  EXPECT_EQ(Copies(), copies);
  EXPECT_EQ(Home().GetCash(), Tuning().CN_shop_gem_value);

  // The longer of the two waits, so that both the chest and the gems are due again. The free row
  // keeps its wait in PriceValue.
  game->Away(std::max(Row(kFreeChestRow).PriceValue, Tuning().CN_shop_gem_cooltime));
  // Coming back may bring up windows over the shop, so these are closed one by one until the video
  // button is free.
  Run("wait 2");
  while (!game->CanTap("btnAds")) Run("back\n wait 1");
  EXPECT_TRUE(game->IsOnScreen("Tab2/RedDot"));
  EXPECT_EQ(game->TextOf("Row190001/btnBuy"), "Free");
  game->Tap("btnAds");
  EXPECT_EQ(Home().GetCash(), 2 * Tuning().CN_shop_gem_value);
}

TEST_F(ShopJourney, AChestIsInspectedAndPaidForOnce) {
  // Exactly one chest's price, so the first purchase leaves 0 gems and the second cannot be paid
  // for.
  Resume(Edition::Chinese, 0, [] { Home().AddItemCount(kGems, Row(kLegendChestRow).PriceValue); });
  OpenTab("Tab2");
  const int copies = Copies();
  const int nuts = Home().GetUpgradeItem();
  const auto buy = [this] {
    Run("drag 375 1000 375 500\n wait 2\n tap Row190005/btnBuy\n wait 1");
    EXPECT_THAT(game->TextOf("PopupBuyChest"), HasSubstr("600 ~ 840"));
    game->Tap("PopupBuyChest/btnBuy");
  };
  buy();
  TakeReward();
  EXPECT_EQ(Home().GetCash(), 0);
  EXPECT_EQ(Copies(), copies + 120);
  // The window promises 600 to 840 nuts, so only the lower end is certain for a single chest.
  EXPECT_GE(Home().GetUpgradeItem(), nuts + 600);
  EXPECT_THAT(events, Contains("m_chest_buy_unique"));

  buy();
  game->Wait(1);
  EXPECT_EQ(Copies(), copies + 120);
  EXPECT_FALSE(game->IsOnScreen("PopupReward"));
}

TEST_F(ShopJourney, CardOffersRiseInPriceAndAreRefreshedOnceByVideo) {
  Resume(Edition::Chinese, 0, [] { Home().AddItemCount(kNuts, 5000); });
  OpenTab("Tab2");
  // A reference, so the checks below read the offer's current state. It relies on the list keeping
  // its first element in place through purchases and refreshes.
  const RandCardData& offer = Home().shopData.randCardList[0];
  for (int purchase = 0; purchase < 2; ++purchase) {
    // The price is taken from the button, which ties what the player is shown to what is then
    // deducted.
    const int price = std::stoi(game->TextOf("Offer1/btnBuy"));
    const int nuts = Home().GetUpgradeItem();
    const int copies = Home().GetItemCount(offer.CardIdx);
    Run("tap Offer1/btnBuy\n wait 0.5");
    EXPECT_EQ(Home().GetUpgradeItem(), nuts - price);
    EXPECT_EQ(Home().GetItemCount(offer.CardIdx), copies + 1);
    EXPECT_GT(std::stoi(game->TextOf("Offer1/btnBuy")), price);
  }

  Run("tap resetButton\n wait 0.5");
  EXPECT_EQ(offer.AddedCardPrice, 0);
  // The refresh has been used up, so after another purchase the second tap must leave the raised
  // price standing.
  Run("tap Offer1/btnBuy\n wait 0.5\n tap resetButton\n wait 0.5");
  EXPECT_GT(offer.AddedCardPrice, 0);

  // Once the refresh period has passed, the offers are renewed without a video and the button
  // works again.
  game->Away(Tuning().shop_card_refresh);
  game->Wait(2);
  EXPECT_EQ(offer.AddedCardPrice, 0);
  EXPECT_TRUE(Home().shopData.isResetAvailable);
}

TEST_F(ShopJourney, TimeWarpsPayTheBoostedSpanAndNutsCostGems) {
  constexpr int kBoost = 1200;
  Resume(Edition::Chinese, 100);
  OpenTab("Tab3");
  const auto goldOf = [](int seconds) {
    return Home().CurrentStageData->GetOfflineGoldTemp(seconds, false, false);
  };
  // The factory goes on selling, so a warp is told apart by its size.
  const auto expectPays = [&](std::string_view button, int seconds) {
    const BigInt before = Home().GetGold();
    game->Tap(button);
    // Allows two seconds too few and, below, sixty too many. For an expected 0 the lower bound is
    // clamped to goldOf(0), and the gain must stay under one minute's earnings.
    EXPECT_GE(Home().GetGold() - before, goldOf(std::max(seconds - 2, 0)));
    EXPECT_LT(Home().GetGold() - before, goldOf(seconds + 60));
  };
  expectPays("Row102001/btnBuy", Row(102001).ItemValue);
  // The same row again: its wait has begun, so nothing beyond the factory's own sales may arrive.
  expectPays("Row102001/btnBuy", 0);
  Home().SetMultiplierActivationTime(kBoost);
  // The boost adds its own 1200 seconds to the warp, far more than the tolerance of 60, so leaving
  // it out would be noticed.
  expectPays("Row102002/btnBuy", Row(102002).ItemValue + kBoost);
  // The gems left after the previous warp do not cover this one, so it pays nothing and the final
  // balance shows no charge for it.
  expectPays("Row102004/btnBuy", 0);

  ScrollToTheEnd();
  // Looked for only after scrolling, so that the row is absent and not merely below the screen.
  EXPECT_FALSE(game->IsOnScreen("Row101006"));
  const int nuts = Home().GetUpgradeItem();
  Run("tap Row103001/btnBuy\n wait 0.5\n tap Row103003/btnBuy");
  EXPECT_EQ(Home().GetUpgradeItem(), nuts + Row(103001).ItemValue);
  // Only the two purchases that went through are charged, which also confirms that the other taps
  // cost nothing.
  EXPECT_EQ(Home().GetCash(), 100 - Row(102002).PriceValue - Row(103001).PriceValue);
}

TEST_F(ShopJourney, TimeWarpsAreCoveredWhileThePressHasNoManager) {
  // Moves on to a stage that Resume has not staffed. The 500 gems keep a lack of money from being
  // the reason why the buttons are covered.
  Resume(Edition::Chinese, 500, [] { Home().ForcedClearStage(StageInfo::kIdxBase + 7); });
  OpenTab("Tab3");
  for (const char* button : {"Row102001/btnBuy", "Row102002/btnBuy", "Row102004/btnBuy"}) {
    EXPECT_TRUE(game->IsOnScreen(button));
    EXPECT_FALSE(game->CanTap(button)) << button;
  }
}

TEST_F(ShopJourney, APurchaseThatIsRefusedCancelledOrShortChangesNothing) {
  Resume(Edition::Worldwide, 0, [] {
    // Puts the free chest and the free time warp an hour away from being available, so their
    // buttons have to refuse.
    const auto inAnHour = GameTime::UtcTicks() + 3600 * kTicksPerSecond;
    for (const auto& [timers, row] :
         {std::pair{&Home().shopData.PossibleOpenFreeChestTicks, 190001},
          {&Home().shopData.PossibleTimewarpTicks, 102001}}) {
      // The list may be shorter than the row's slot. It grows to reach it but never shrinks: 0
      // entries and slot 2 give 3 entries.
      timers->resize(std::max<std::size_t>(timers->size(), Row(row).Time_idx + 1));
      (*timers)[Row(row).Time_idx] = inAnHour;
    }
    Home().OfferwallAdsRewardTimer = GameTime::UtcTicks();
  });
  struct Attempt {
    const char* tab;
    /// To the button, and the purchase.
    const char* reach;
    const char* buy;
  };
  constexpr const char* kToGems = "drag 375 1000 375 500\n wait 2";
  // The refusals have different causes: a running wait, a refresh already used, too few gems or
  // nuts, or a store window that the player leaves.
  const Attempt attempts[] = {
      {"Tab2", "wait 0", "tap Row190001/btnBuy"},
      {"Tab2", "wait 0", "tap btnAds"},
      {"Tab2", "tap resetButton\n wait 1", "tap resetButton"},
      {"Tab2", "wait 0", "tap Offer1/btnBuy"},
      {"Tab2", kToGems, "tap Row190005/btnBuy\n wait 1\n tap PopupBuyChest/btnBuy"},
      {"Tab3", "wait 0", "tap Row102001/btnBuy"},
      {"Tab3", "wait 0", "tap Row102002/btnBuy"},
      {"Tab3", kToGems, "tap Row101002/btnBuy\n wait 1\n tap PopupStore/btnCancel"},
      {"Tab3", "drag 375 1000 375 300\n wait 1\n drag 375 1000 375 300\n wait 1",
       "tap Row103001/btnBuy"},
      {"Tab1", "wait 0", "tap Package200011/btnBuy\n wait 1\n back"},
      {"Tab4", "wait 0", "tap VipCell/btnBuy\n wait 1\n tap PopupStore/btnCancel"},
  };
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.buy);
    DismissOffers();
    OpenTab(attempt.tab);
    Run(attempt.reach);
    // Taken after the approach, because that may itself change the record, as the first tap on the
    // refresh button does.
    const std::string before = Holdings();
    const BigInt gold = Home().GetGold();
    Run(attempt.buy);
    Run("wait 1");
    EXPECT_EQ(Holdings(), before);
    // A time warp would pay a quarter of an hour's earnings at least.
    EXPECT_LT(Home().GetGold() - gold,
              Home().CurrentStageData->GetOfflineGoldTemp(60, false, false));
    EXPECT_FALSE(game->IsOnScreen("PopupReward"));
  }
}

TEST_F(ShopJourney, AChestThatTheTablesDoNotDescribeIsNeitherShownNorSold) {
  Resume(Edition::Chinese, 1000);
  // Points the row at an item that the tables do not know. The loaded table itself is changed,
  // hence the cast.
  const_cast<ShopRow&>(Row(kLegendChestRow)).ItemIdx = 90099;
  OpenTab("Tab2");
  Run("drag 375 1000 375 500\n wait 2\n tap Row190005/btnBuy\n wait 1\n tap Row190005/btnInfo");
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupBuyChest"));
  EXPECT_EQ(Home().GetCash(), 1000);
  // Each also accepts an empty list, so this line is needed to prove that the error was reported
  // at all.
  ASSERT_FALSE(log.errors.empty());
  EXPECT_THAT(log.errors, testing::Each(HasSubstr("90099")));
  log.errors.clear();
}

TEST_F(ShopJourney, GemsComeFromTheStoreOnlyWhenThePlayerConfirms) {
  Resume(Edition::Worldwide, 0);
  OpenTab("Tab3");
  Run("drag 375 1000 375 500\n wait 2");
  EXPECT_EQ(game->TextOf("Row101002/btnBuy"), "$4.99");
  for (const char* leave : {"tap PopupStore/btnCancel", "back"}) {
    Run("tap Row101002/btnBuy\n wait 1");
    Run(leave);
    game->Wait(1);
    EXPECT_EQ(Home().GetCash(), 0);
  }

  Run("tap Row101002/btnBuy\n wait 1");
  // Closed from code, since the store's window lies over the shop. The purchase must still be
  // granted when it is confirmed afterwards.
  PopupShop::Current()->OnClickClose();
  Run("wait 1\n tap PopupStore/btnBuy\n wait 1");
  EXPECT_EQ(Home().GetCash(), Row(101002).ItemValue);
  EXPECT_TRUE(game->CanTap("BtnShop"));
}

TEST_F(ShopJourney, WhatIsPaidForIsGrantedOnceThoughItsWindowClosedMeanwhile) {
  struct Purchase {
    const char* tab;
    const char* buy;
    /// The window that the player leaves while the store asks.
    const char* window;
    bool vip;
  };
  const Purchase purchases[] = {
      {"Tab1", "tap Package200011/btnBuy", "PopupShop", false},
      {"Tab4", "tap VipCell/btnBuy", "PopupShop", true},
      {nullptr, "tap btnOffer", "PopupConnectShop", false},
  };
  for (const Purchase& purchase : purchases) {
    SCOPED_TRACE(purchase.buy);
    Resume(Edition::Worldwide, 0);
    // VIP brings no gems, a package brings its first reward, and the offer beside a shortage
    // brings its row's gems plus the bonus.
    const int gems = purchase.vip ? 0
                     : purchase.tab
                         ? Metadata::Package().GetData(0, 200011)->Rewards.at(0).rewardValue
                         : Row(Tuning().card_upgrade_lack_shop_display_idx).ItemValue +
                               Tuning().card_upgrade_lack_shop_display_bonus_gem;
    // Both branches must have type void, so the card index that OpenShortageShop returns is cast
    // away.
    purchase.tab != nullptr ? OpenTab(purchase.tab) : static_cast<void>(OpenShortageShop());
    Run(purchase.buy);
    Run("until PopupStore");
    game->Find(purchase.window)->Get<popup_base_ui>()->OnClickClose();
    Run("wait 1\n tap PopupStore/btnBuy\n wait 2");
    EXPECT_EQ(Home().GetCash(), gems);
    EXPECT_EQ(Home().IsAdsSkipActive(), purchase.vip);
    // Loading the record once more must neither lose the purchase nor grant it again.
    game->Restart();
    Run("until Press\n wait 1");
    EXPECT_EQ(Home().GetCash(), gems);
    EXPECT_EQ(Home().IsAdsSkipActive(), purchase.vip);
  }
}

TEST_F(ShopJourney, AnEventSellsItsOwnChestsAndSeedsButSharesTheGems) {
  Resume(Edition::Chinese, 450);
  TycoonFacade::ChangeGame(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
  game->Wait(6);
  DismissOffers();
  // The twins cost the same, which would hide a mix-up.
  const_cast<ShopRow&>(Row(199003)).PriceValue = 400;
  // A card of the event's first line, so that its copies are on offer for seeds.
  Home().AddItemCount(Home().CurrentStageData->stageInfo()->ManagerLevels.at(0).cardIdx, 1);
  const int copies = Copies();
  OpenTab("Tab2");
  const Object* priceIcon = game->Find("Offer1/btnBuy/Price/Icon");
  ASSERT_NE(priceIcon, nullptr);
  EXPECT_EQ(priceIcon->Get<Sprite>()->PictureName(), "Icon_Seed");
  // The chest keeps its screen name Row190005 in an event, although row 199003 sets its price.
  Run("tap btnAds\n drag 375 1000 375 500\n wait 2\n tap Row190005/btnBuy\n wait 1");
  game->Tap("PopupBuyChest/btnBuy");
  TakeReward();
  EXPECT_TRUE(Home().IsEventRecord());
  EXPECT_EQ(Copies(), copies + 120);
  EXPECT_FALSE(Me::GetBaseHome().IsOfferwallAdsReward());
  // The gems are kept in the main game's record: 450 less the chest's 400 leaves 50, plus what the
  // video paid.
  EXPECT_EQ(Me::GetBaseHome().GetCash(), 450 + Tuning().CN_shop_gem_value - Row(199003).PriceValue);

  Run("tap Tab3\n wait 1");
  ScrollToTheEnd();
  EXPECT_THAT(game->TextOf("CurrencyTable"), HasSubstr("Seeds"));
}

TEST_F(ShopJourney, WhatACardLacksIsBoughtAtOnePriceAndOnlyOnce) {
  // Removes every nut, so the card lacks its full amount of nuts as well as copies, and both enter
  // the price.
  Resume(Edition::Chinese, 1000, [] { Home().AddItemCount(kNuts, -Home().GetUpgradeItem()); });
  const int cardIdx = OpenShortageShop();
  const auto card = Home().GetCard(cardIdx);
  // With 3 copies missing at 10 gems and 50 nuts at 1 gem, for example, this would be 3 * 10 + 50
  // * 1 = 80.
  const int price =
      (card->NeedCardCount() - card->Exp()) * Metadata::Item().GetInfo(cardIdx)->Price +
      card->NeedItemCount() * Metadata::Item().GetInfo(kNuts)->Price;
  EXPECT_FALSE(game->IsOnScreen("lackPopup"));

  // Remembered before the first tap, because the button may be gone by the second.
  const Vec2 button = game->Find("PopupConnectShop/btnBuy")->ScreenPosition();
  game->Tap("PopupConnectShop/btnBuy");
  // Screen positions count upwards and taps downwards, so y is turned over: at a height of 1000, a
  // button at 300 is tapped at 700.
  game->Tap(Vec2{button.x, Screen::Current().Size().y - button.y});
  EXPECT_EQ(Home().GetCash(), 1000 - price);
  Run("wait 1\n tap BtnLevelup\n wait 3");
  EXPECT_EQ(card->Level, 2);
}

TEST_F(ShopJourney, AnUnownedCardLacksOneCopyAndNoNuts) {
  Run("until Press");
  const Shortage lack = Shortage::Of(kManager);
  // A single copy is enough to own the card, so the price below is one item's price with nothing
  // added for nuts.
  EXPECT_EQ(lack.copies, 1);
  EXPECT_EQ(lack.nuts, 0);
  EXPECT_EQ(lack.price, Metadata::Item().GetInfo(kManager)->Price);
}

TEST_F(ShopJourney, TheGemOfferBesideAShortagePaysItsBonusOnce) {
  Resume(Edition::Worldwide, 0);
  const int cardIdx = OpenShortageShop();
  Run("tap btnOffer\n wait 1\n tap PopupStore/btnBuy\n wait 1");
  EXPECT_EQ(Home().GetCash(), Row(Tuning().card_upgrade_lack_shop_display_idx).ItemValue +
                                  Tuning().card_upgrade_lack_shop_display_bonus_gem);
  EXPECT_TRUE(Home().shopData.isCardUpgradeLack(cardIdx));
  EXPECT_FALSE(game->IsOnScreen("lackPopup"));

  // Coming back to the same shortage brings its window again, but the offer that has been used
  // stays away.
  Run("back\n wait 1\n tap BtnLevelup\n wait 1");
  EXPECT_TRUE(game->IsOnScreen("PopupConnectShop"));
  EXPECT_FALSE(game->IsOnScreen("lackPopup"));
}

TEST_F(ShopJourney, WithoutTheGemsAShortageLeadsToThePackages) {
  // With no gems, the purchase below cannot be paid and must hand the player over to the shop.
  Resume(Edition::Worldwide, 0);
  OpenShortageShop();
  const int copies = Copies();
  Run("tap PopupConnectShop/btnBuy\n wait 2");
  EXPECT_EQ(Copies(), copies);
  EXPECT_FALSE(game->IsOnScreen("PopupUpgradeCard"));
  EXPECT_TRUE(game->CanTap("PopupShop/btnClose"));
  EXPECT_FALSE(game->IsOnScreen("ChestTab"));
}

}  // namespace
}  // namespace cw

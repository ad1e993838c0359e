/*
 * Drives the main screen's `hub` through the shared fixture and checks what becomes of its HUD,
 * popups, offers and pooled effects. A test changes the hub or the player's `record`, lets frames
 * run with `Step` or `Wait`, and then looks at the object tree with `Shown` and `Count`. Much of
 * the hub's work happens in those frames, so an expectation placed before the wait would see the
 * old state. `Count` and `Shown` look at active objects unless `Search::All` is passed, which is
 * how pooled objects are told from visible ones.
 */
#include <optional>
#include <string>
#include <vector>

#include "engine/base/screen.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/hub/free_item_button.h"
#include "mainscreen/hub/notice_red_dot.h"
#include "mainscreen/hub/notice_toast_message.h"
#include "support/hub_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/shop/shop_info.h"
#include "ui/effects/tween_object_currency.h"
#include "ui/loading_screen.h"

namespace cw {
namespace {

using MainUITest = HubFixture;

TEST_F(MainUITest, TicksOnceASecondOnlyAfterInitAndDropsTheExcess) {
  // The cooldown stands still for these two seconds because the hub's ticking starts only with
  // `Init`.
  hub.SetInterstitialAdsCool(3);
  Wait(2);
  EXPECT_EQ(hub.InterstitialAdsCool(), 3);

  hub.Init();
  // One long frame of 2.5 seconds takes a single second off, 3 to 2. The remaining 1.5 seconds are
  // dropped, so the short frame after it doesn't tick again.
  World::Current().Step(2.5f);
  Step();
  EXPECT_EQ(hub.InterstitialAdsCool(), 2);
  // Five seconds are more than the two that are left: the count stops at 0 and doesn't go
  // negative.
  Wait(5);
  EXPECT_EQ(hub.InterstitialAdsCool(), 0);
}

TEST_F(MainUITest, TheBackKeyAsksToQuitOnlyOnTheBareScreen) {
  // Presses the key, gives the hub a frame to react and reports whether the quit notice is up.
  // Nothing here closes the notice again, so the one case that expects it has to come last.
  const auto asksToQuit = [this] {
    Input::Current().PressBack();
    Step();
    return Shown("PopupNotice") != nullptr;
  };
  hub.Lock(true);
  EXPECT_FALSE(asksToQuit());
  hub.Lock(false);
  hub.ActiveLoadingScreen(kMainGameType, true);
  EXPECT_FALSE(asksToQuit());
  hub.ActiveLoadingScreen(kMainGameType, false);
  // The overload that takes a float is a dim with a time limit. It blocks the key for 0.25
  // seconds, and the wait of 0.3 seconds outlasts it.
  hub.ActiveLoadingDimObject(0.25f);
  EXPECT_FALSE(asksToQuit());
  Wait(0.3f);
  EXPECT_TRUE(asksToQuit());
}

TEST_F(MainUITest, EachGameTypeHasItsLoadingScreenAndAMissingOneFallsBackToTheDefault) {
  // There are two screens, so type 7 lies past the end of the list and gets the last one.
  constexpr int kEvent = 7;
  // Both screens are inactive at this point, so the search must include inactive objects. The
  // result follows the order in the tree: the default screen, then the event's.
  const std::vector<LoadingScreen*> screens =
      hub.Owner().GetAllInChildren<LoadingScreen>(Search::All);
  ASSERT_EQ(screens.size(), 2U);
  // Handles rather than pointers, because the event screen is destroyed further down and a handle
  // can still be asked whether its object lives.
  const Handle<LoadingScreen> main(screens[0]);
  const Handle<LoadingScreen> event(screens[1]);

  // Every event type past the list's end has the last entry's screen.
  hub.ActiveLoadingScreen(kEvent, true);
  EXPECT_EQ(hub.loadingScreen(), event.Get());
  EXPECT_TRUE(hub.IsLoadingScreenUp());

  // Hiding is asked of the type that is named, whichever screen was up before.
  hub.ActiveLoadingScreen(kMainGameType, true);
  // Raises the event screen behind the hub's back while the hub's current screen is the main one.
  // The hide that follows names the event, and neither screen may be left up.
  event->Show();
  hub.ActiveLoadingScreen(kEvent, false);
  EXPECT_FALSE(event->Owner().IsActiveSelf());
  EXPECT_FALSE(main->Owner().IsActiveSelf());

  event->Owner().Destroy();
  // `Destroy` takes effect with the frame, so the handle turns empty only after this step.
  Step();
  ASSERT_FALSE(event);
  hub.ActiveLoadingScreen(kEvent, true);
  EXPECT_EQ(hub.loadingScreen(), main.Get());
  EXPECT_TRUE(main->Owner().IsActiveSelf());
  // No value is checked: the call just has to get through with the default screen standing in for
  // the destroyed one.
  hub.SetValueLoading(0.5f);
}

TEST_F(MainUITest, ATimedDimDoesNotLiftTheDimOfAPurchase) {
  hub.ActiveLoadingDimObject(0.25f);
  // The bool overload has no time limit. The one-second wait runs past the end of the earlier
  // 0.25-second dim, whose expiry must leave this one up.
  hub.ActiveLoadingDimObject(true);
  Wait(1);
  EXPECT_TRUE(Shown("LoadingDim"));
}

TEST_F(MainUITest, ToastsAndFlyingIconsAreReused) {
  // The second round must be served by the objects of the first. If it built its own, the totals
  // at the end would be 6 toasts and 20 icons instead of 3 and 10. The icons also change layer
  // between the rounds, so both layers have to draw on the same stock.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 3; ++i) hub.ShowToastMessage("Hello");
    hub.SpreadGoldObjects(10, 1, /*isUpperUI=*/round == 0);
    EXPECT_EQ(Count<NoticeToastMessage>(), 3);
    EXPECT_EQ(Count<TweenObjectCurrency>(), 10);
    Wait(2);
    EXPECT_EQ(Count<NoticeToastMessage>() + Count<TweenObjectCurrency>(), 0);
  }
  EXPECT_EQ(Count<NoticeToastMessage>(Search::All), 3);
  EXPECT_EQ(Count<TweenObjectCurrency>(Search::All), 10);
}

TEST_F(MainUITest, SpeedLabelsReturnOnceAndMayVanishWithTheFloor) {
  Object& machine = Object::Create("Machine");
  Object* first = hub.getAddSpeedObject(0.25f, machine);
  Wait(1);
  // The pool may hold a label only once. If it were stored twice, both of the following requests
  // would hand out `first`, and two machines could end up sharing one label.
  hub.ReturnToAddSpeedPool(*first);
  EXPECT_EQ(hub.getAddSpeedObject(0.25f, machine), first);
  EXPECT_NE(hub.getAddSpeedObject(0.25f, machine), first);

  // Labels handed out for the machine can disappear together with it, so the pool must not hand
  // out a dead one afterwards.
  machine.DestroyNow();
  Object& other = Object::Create("Other");
  const Handle<Object> label = hub.getAddSpeedObject(0.5f, other);
  ASSERT_TRUE(label);
  // The seconds saved are written as a negative number with two decimals: 0.5 becomes "-0.50s".
  EXPECT_EQ(label->Get<Label>()->Text(), "-0.50s");
}

TEST_F(MainUITest, OffersAFreeChestAfterTheTutorialAndKeepsItUntilARescan) {
  // The argument asks for a rescan: with true the present offer is judged afresh, with false an
  // offer that is already up is kept. Before the end of the tutorial even a rescan offers nothing.
  hub.UpdateShopAds(true);
  EXPECT_FALSE(Shown("BtnShopAds"));

  record.SetMaxTutorialFlag();
  hub.ActiveBottomMenus(true);
  hub.UpdateShopAds(false);
  ASSERT_TRUE(Shown("BtnShopAds"));
  EXPECT_TRUE(FreeItemButton::FindFreeItem()->IsChestItem());

  // Moves the opening time of every free chest 600 seconds ahead, so that no chest is free any
  // longer. The offer already on the button survives the plain update and falls only to the
  // rescan.
  for (auto& tick : record.shopData.PossibleOpenFreeChestTicks) {
    tick = Host::Current().clock.UtcTicks() + 600 * kTicksPerSecond;
  }
  hub.UpdateShopAds(false);
  EXPECT_TRUE(Shown("BtnShopAds"));
  hub.UpdateShopAds(true);
  EXPECT_FALSE(Shown("BtnShopAds")) << "a time warp needs the press's manager";

  // With the press's manager equipped a time warp becomes possible. No offer is up to be kept now,
  // so an update without a rescan is enough to find it.
  record.CurrentStageData->EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  hub.UpdateShopAds(false);
  ASSERT_TRUE(Shown("BtnShopAds"));
  EXPECT_TRUE(DataIndex::IsTimeWarp(FreeItemButton::FindFreeItem()->ItemIdx));
}

TEST_F(MainUITest, TheInventoryDotIgnoresThePressManager) {
  // The inventory button has to be on screen first, since `Shown` would otherwise give null and
  // the dot couldn't be looked up.
  hub.ActiveBottomMenus(true);
  record.AddItemCount(DataIndex::MoldManagerIdx, 1);
  hub.UpdateInventoryRedDot();
  const Object& dot = *Shown("BtnInventory")->FindChild("RedDot");
  EXPECT_FALSE(dot.IsActiveSelf());

  // Nobody calls `UpdateInventoryRedDot` after this card, so adding it has to light the dot by
  // itself.
  record.AddItemCount(record.CurrentStageData->stageInfo()->ManagerLevels.front().cardIdx, 1);
  EXPECT_TRUE(dot.IsActiveSelf());
}

TEST_F(MainUITest, TheAdCoinBoxTellsTheTwoKindsOfVipApart) {
  // Black stands for a hidden box, so one comparison covers both visibility and colour.
  const auto boxColor = [this] {
    hub.UpdateAdCoin();
    const Object* box = Shown("spAdCoinVipBG");
    return box != nullptr ? box->Get<Sprite>()->Tint() : kBlack;
  };
  EXPECT_EQ(boxColor(), kBlack);
  SwitchRecord(Metadata::EventPeriod().GetIsEventIdx(false)).setAdsSkipActive_Event(true);
  EXPECT_EQ(boxColor(), Color::Parse("#40EAFF"));
  // Both flags are set from here on, and the colour of `setAdsSkipActive` wins over that of the
  // event's flag.
  record.setAdsSkipActive(true);
  EXPECT_EQ(boxColor(), Color::Parse("#B458FF"));
}

TEST_F(MainUITest, ARedDotShowsItselfWhenItsMomentHasCome) {
  auto& dot = *Build(R"(<group component="NoticeRedDot" size="50">
                          <red-dot ref="target" active="false"/>
                        </group>)")
                   .Get<NoticeRedDot>();
  // The moment lies 60 seconds ahead, so two seconds of frames must not light the dot. Moving the
  // clock on by 60 makes it due, and the dot notices this in its own frames.
  dot.AddTargetTick(Host::Current().clock.UtcTicks() + 60 * kTicksPerSecond);
  Wait(2);
  EXPECT_FALSE(dot.IsEnable());
  Host::Current().clock.Advance(60);
  Wait(2);
  EXPECT_TRUE(dot.IsEnable());
  dot.HideRedDot();
  EXPECT_TRUE(dot.IsEnable()) << "no moment is pending";
}

// Aside, the rows of the HUD leave the screen whole, however far a notch or a rounded bottom holds
// them inside it, and come back to where the safe area puts them.
TEST_F(MainUITest, TheHudSlidesClearOfTheScreenPastAnySafeArea) {
  struct Case {
    Vec2 pixels;
    Rect safe;
  };
  // The first screen is safe all over, the second loses 126 pixels at the top (2340 - 2214), and
  // the third also starts its safe area 102 pixels above the bottom.
  for (const auto& [pixels, safe] :
       {Case{{750, 1334}, {{0, 0}, {750, 1334}}}, Case{{1080, 2340}, {{0, 0}, {1080, 2214}}},
        Case{{1080, 2340}, {{0, 102}, {1080, 2112}}}}) {
    SCOPED_TRACE(testing::Message()
                 << pixels.y << " high, safe from " << safe.min.y << " to " << safe.max.y);
    Screen::Current().Fit(pixels, safe);
    Step();
    const auto drawn = [](const Object& row) {
      // Optional, because a union that began with an empty rectangle would always take in the
      // screen's origin and spoil the edges compared below.
      std::optional<Rect> all;
      const_cast<Object&>(row).Visit(Search::Active, [&all](Object& part) {
        if (part.Size() == Vec2() || part.Name() == "Edge" || part.Name() == "Bar") return;
        all = all ? all->Union(part.ScreenRect()) : part.ScreenRect();
      });
      return all.value_or(Rect());
    };
    hub.Owner().FindDescendant("Menu")->SetActive(true);
    // Every offer at once stands in two rows, above the slide of the template.
    Object& offers = *hub.Owner().FindDescendant("Indicators");
    offers.SetActive(true);
    for (Object* offer : offers.Children()) offer->SetActive(true);
    Step();
    const Object& questBar = *Shown("QuestBar");
    const Object& menu = *Shown("Menu");
    const Rect barAtRest = drawn(questBar);
    const Rect menuAtRest = drawn(menu);
    const Rect offersAtRest = drawn(offers);

    hub.OutUIs();
    Wait(1);
    // The quest bar leaves through the top, so its lowest point must reach the screen's height.
    // The menu and the offers leave through the bottom, so their highest point must be at 0 or
    // below.
    EXPECT_GE(drawn(questBar).min.y, Screen::Current().Size().y);
    EXPECT_LE(drawn(menu).max.y, 0);
    EXPECT_LE(drawn(offers).max.y, 0);

    hub.InUIs();
    Wait(1);
    // Exact equality: a slide out and back may leave no drift behind.
    EXPECT_EQ(drawn(questBar).min, barAtRest.min);
    EXPECT_EQ(drawn(menu).max, menuAtRest.max);
    EXPECT_EQ(drawn(offers).max, offersAtRest.max);
  }
  Screen::Current().Fit(Screen::kDesignSize);
}

}  // namespace
}  // namespace cw

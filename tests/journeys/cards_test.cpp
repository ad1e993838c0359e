/*
 * Plays the card features through the running game: hiring managers at seats, levelling cards, the
 * inventory, card sets, trading spare copies and part-time hires. Resume arranges a record and
 * restarts the game on it; the tests then tap through the popups and check the record together
 * with the screen. Some call a popup's handler directly, to press twice with no frame between or
 * to reach it without its button. Expected prices and times are largely read from the stage and
 * the tuning values, so they follow changes there.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/base/screen.h"
#include "engine/data/localization.h"
#include "engine/scene/object.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"
#include "floor/factory_mgr.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/exchange/popup_nut_exchange.h"
#include "progression/cards/popup_card_inventory.h"
#include "progression/cards/popup_part_time.h"
#include "progression/cards/popup_upgrade_card.h"
#include "progression/cards/seat_cards.h"
#include "progression/cards/sets/item_related_total_stat.h"
#include "progression/cards/sets/popup_related.h"
#include "state/tuning.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "support/screen_parts.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_maker_info.h"
#include "ui/controls/ui_safe_area_offset_controller.h"

namespace cw {
namespace {

using testing::HasSubstr;

constexpr int kPressCard = DataIndex::MoldManagerIdx;
// Sits at the first line, the one that Resume opens.
constexpr int kFirstManager = 50201;
constexpr int kSecondManager = 50202;
// Belongs to a line that stays closed after Resume, so levelling it shows nothing on the floor and
// leaves the popup open.
constexpr int kThirdManager = 50203;
constexpr int kMachineCard = 50301;
constexpr int kNuts = DataIndex::UpgradeCardItem;

// Resume or EnterEvent has to run before a test touches Home(), Stage() or Hub(), because both
// restart the game. References taken from these helpers earlier must not be used afterwards.
class CardsJourney : public Journey {
 protected:
  /// Resumes a saved game at that stage, with its first line open and the tutorial done.
  void Resume(int stageNumber, const Action& arrange) {
    Run("until Press");
    Home().ForcedClearStage(StageInfo::kIdxBase + stageNumber);
    Home().SetMaxTutorialFlag();
    Stage().GetFactory(1)->OpenFactory();
    // Runs after the stage has changed and its first line is open, but before the restart. The
    // caller can therefore work on the new stage, and its changes come back the way a saved game
    // does.
    arrange();
    game->Restart();
    Run("until Press\n wait 3");
    DismissOffers();
  }

  void EnterEvent() {
    // The gems are added while Home() still means the main game; the change of game comes after.
    Resume(6, [] { Home().AddItemCount(DataIndex::FreeCashIdx, 100); });
    TycoonFacade::ChangeGame(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
    Run("wait 6");
    DismissOffers();
  }

  /// The press's part-time offer in an event, with a fresh batch of that size.
  PopupPartTime& OpenPartTime(int batch) {
    // Comes first because it changes which record Home() gives: hire counters set earlier would
    // belong to the main game.
    EnterEvent();
    Tuning().parttime_start_stage = StageInfo::kFirstIdx;
    Tuning().parttime_start_manager = 99;
    Tuning().parttime_maxcount = batch;
    // No hires made and no recharge running means that the whole batch is available. These values
    // are set before ReloadFloor, so that the rebuilt floor sees them.
    Home().eventData.EmployCnt = 0;
    Home().eventData.EmployCoolTimeSec = 0;
    TycoonFacade::ReloadFloor();
    Run("wait 4");
    DismissOffers();
    Hub().OpenPartTimeManager(TycoonHelper::MoldLayerIndex);
    Run("wait 1");
    auto* popup = Hub().Owner().GetInChildren<PopupPartTime>();
    // Throws because ASSERT macros need a function that returns void, and this one returns the
    // popup.
    if (popup == nullptr) throw std::runtime_error("no part-time popup");
    return *popup;
  }

  // The copies are added first, so that GetCard has a card whose level can be set. The level is
  // written directly and costs neither copies nor nuts.
  static void Own(int cardIdx, int copies, int level = 1) {
    Home().AddItemCount(cardIdx, copies);
    Home().GetCard(cardIdx)->Level = level;
  }

  static UserData& Home() { return Me::Home(); }
  static StageData& Stage() { return *Home().CurrentStageData; }
  static MainUI& Hub() { return *TycoonFacade::mainUI(); }
};

TEST_F(CardsJourney, ASeatsCardIsLevelledAndHiredForExactlyItsPrice) {
  Resume(6, [] {
    // The level-up to 2 takes two copies and all ten nuts, so the three copies end as one and the
    // nuts as zero.
    Own(kFirstManager, 3);
    Own(kMachineCard, 1, 2);
    Home().AddItemCount(kNuts, 10);
  });
  const BigInt price = Stage().GetManagerPrice(1);
  // Leaves the purse one coin short, whatever it held, by adding a difference that may be
  // negative. With a price of 500 and 800 held, 500 - 1 - 800 = -301 leaves 499.
  Home().AddGold(price - 1 - Home().GetGold());
  Run("tap StartRail/Seat\n wait 1");
  // The popup has two pages here, the press at the left end and the first line at the right. The
  // missing arrow on each page marks the end.
  EXPECT_TRUE(game->IsOnScreen("lbMold_Text"));
  EXPECT_FALSE(game->IsOnScreen("PopupFactoryManager/btnLeft"));
  Run("tap PopupFactoryManager/btnRight\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("lbMold_Text"));
  EXPECT_FALSE(game->IsOnScreen("PopupFactoryManager/btnRight"));
  EXPECT_EQ(game->TextOf("LabelNeedLevel"), "Lv.2");

  Run("tap ManagerItem/BtnClick\n wait 1");
  // Both back presses fall into the showing of the level-up and must close nothing; the seat's
  // popup is expected right after them.
  Run("tap BtnLevelup\n back\n back");
  EXPECT_TRUE(game->IsOnScreen("PopupFactoryManager"));
  Run("until MachineMultiple 2\n wait 0.5");
  // Read after the level-up, so it is the new bonus that both the floor's display and the popup's
  // label have to show.
  const BigInt bonus = Stage().GetFactory(1)->BonusValue();
  EXPECT_THAT(game->TextOf("MachineMultiple"), HasSubstr(Format("{0}x", bonus)));
  Run("wait 4");
  EXPECT_FALSE(Hub().UpgradePopup);
  EXPECT_EQ(Home().GetCard(kFirstManager)->Level, 2);
  EXPECT_EQ(Home().GetItemCount(kFirstManager), 1);
  EXPECT_EQ(Home().GetUpgradeItem(), 0);
  EXPECT_EQ(game->TextOf("LabelSeatBonus"), Format("x{0}", bonus));

  EXPECT_FALSE(game->CanTap("BtnEquip"));
  // The last missing coin makes the button work, and a purse of exactly zero afterwards proves
  // that the full price was taken and nothing more.
  Home().AddGold(1);
  Run("tap BtnEquip");
  EXPECT_EQ(Home().GetGold(), 0);
  EXPECT_EQ(Stage().GetFactory(1)->ManagerIdx, kFirstManager);
  Run("wait 5");
  EXPECT_FALSE(game->IsOnScreen("PopupFactoryManager"));
  // The seat is taken by this very card now, so there is nothing left to hire.
  Run("tap Line1/Seat\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("BtnEquip"));
}

// With no multiplier display to show, the level-up ends as if it had been shown, windows and all.
TEST_F(CardsJourney, ALevelUpWhoseMultiplierCannotBeShownStillGivesTheWindowsBack) {
  Resume(6, [] {
    Own(kFirstManager, 3);
    Home().AddItemCount(kNuts, 10);
  });
  Assets::Current().Overlay("Prefabs/UI/Floor/MachineMultiple.xml", "<group/>");
  Run("tap StartRail/Seat\n wait 1\n tap PopupFactoryManager/btnRight\n wait 1");
  // Two copies and ten nuts are enough for this level-up, so the only thing that can go wrong in
  // it is the display.
  Run("tap ManagerItem/BtnClick\n wait 1\n tap BtnLevelup\n wait 3");
  EXPECT_EQ(Home().GetCard(kFirstManager)->Level, 2);
  EXPECT_FALSE(Hub().UpgradePopup);
  EXPECT_FALSE(game->IsOnScreen("MachineMultiple"));
  EXPECT_TRUE(game->IsOnScreen("PopupFactoryManager"));
  Run("back\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupFactoryManager")) << "the back key works again";
}

TEST_F(CardsJourney, TheFirstLevelUpIsGuidedFromTheCardToTheHire) {
  // The press gets its manager in advance, which leaves the first line's seat as the one to fill.
  // Two copies, ten nuts and the price in gold are what the guided level-up and hire use.
  Resume(3, [] {
    Own(kPressCard, 1);
    Own(kFirstManager, 2);
    Home().AddItemCount(kNuts, 10);
    Home().AddGold(Stage().GetManagerPrice(1));
    Stage().EquipCreateFactoryManager(kPressCard);
  });
  // Resume marked the whole tutorial as done. This takes back two lessons and leaves the others
  // done, so that no earlier lesson gets in the way.
  Home().TutorialFlag &=
      ~static_cast<int>(TUTORIAL_FLAG::UPGRADE_MANAGER | TUTORIAL_FLAG::CLICK_GACHA_FREE);
  Run("tap Line1/Seat\n until ManagerItem/TutorialArrow 1\n wait 1");
  Run("tap PopupFactoryManager/btnLeft");
  // While the arrow points at the card, the tap on the left arrow must not turn to the press's
  // page, which this label would give away.
  EXPECT_FALSE(game->IsOnScreen("lbMold_Text"));
  Run("tap ManagerItem/BtnClick\n until BtnLevelup/TutorialArrow 1\n wait 1\n tap BtnLevelup");
  EXPECT_TRUE(Home().ContainTutorialFlag(TUTORIAL_FLAG::UPGRADE_MANAGER));
  Run("wait 5\n tap BtnEquip");
  EXPECT_EQ(Stage().GetFactory(1)->ManagerIdx, kFirstManager);
}

TEST_F(CardsJourney, AHiredPressEarnsGoldWithoutATap) {
  Resume(6, [] {
    Own(kPressCard, 1);
    Own(kFirstManager, 1, 2);
    // The first line is staffed beforehand, so that the press is the one open seat and its hire
    // completes the chain from press to sale.
    Stage().GetFactory(1)->EquipManager(kFirstManager);
    Home().AddGold(Stage().GetManagerPrice(0) - Home().GetGold());
  });
  Run("tap StartRail/Seat\n wait 1\n tap ManagerItem/BtnClick\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("BtnLevelup"));
  Run("back\n wait 1\n tap BtnEquip");
  EXPECT_EQ(Home().GetGold(), 0);
  // The hire has just emptied the purse and nothing is tapped from here on, so gold can only come
  // from the staffed floor.
  EXPECT_TRUE(game->RunUntil([] { return Home().GetGold() > 0; }));
}

TEST_F(CardsJourney, TheInventorySortsAndForgetsWhatWasNew) {
  Resume(6, [] {
    Own(kMachineCard, 1);
    Own(kThirdManager, 5);
    Home().AddItemCount(kNuts, 10);
  });
  // Sorted by rarity, the list also holds kFirstManager, although this test gives no copies of it.
  // Event cards are left out in the main game.
  const auto cards = PopupCardInventory::GetSortCardItems(PopupCardInventory::SortType::Rare);
  EXPECT_EQ(cards.at(0)->key, kThirdManager);
  EXPECT_EQ(cards.at(1)->key, kMachineCard);
  EXPECT_EQ(cards.at(2)->key, kFirstManager);
  EXPECT_EQ(std::ranges::count_if(cards, &CardRow::IsEventCard), 0);

  Run("tap BtnInventory\n wait 1\n tap sortRare");
  EXPECT_TRUE(game->IsOnScreen("sortRare/ticks"));
  EXPECT_TRUE(game->IsOnScreen("Card50301/RedDot"));

  // Its line is closed, so there is nothing to show on the floor, and the popup stays.
  Run("tap Card50203/BtnClick\n wait 1\n tap BtnLevelup\n wait 2");
  EXPECT_EQ(Home().GetCard(kThirdManager)->Level, 2);
  EXPECT_TRUE(game->CanTap("BtnLevelup"));
  Run("back\n wait 1\n tap Card50201/BtnClick\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("BtnLevelup"));
  Run("back\n wait 1\n back\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupCardInventory"));
  // This card's own popup was not opened: closing the inventory is enough to clear its mark.
  EXPECT_FALSE(Home().GetCard(kMachineCard)->IsNew);
}

TEST_F(CardsJourney, ACardAtItsTopLevelShowsItIsFinished) {
  Resume(6, [] { Home().AddItemCount(kNuts, 100000); });
  const int topLevel = Metadata::CardUpgrade().GetMaxLevel(CARDTYPE::MANAGER);
  ASSERT_GT(topLevel, 1);
  // One level below the top, with far more copies than a level costs: a single tap reaches the
  // top, and copies are left over for the last check.
  Own(kThirdManager, 1000, topLevel - 1);
  // Its line is closed, so the popup stays after the level-up.
  Run("tap BtnInventory\n wait 1\n tap Card50203/BtnClick\n wait 1");
  EXPECT_EQ(game->TextOf("BtnLevelup/Caption"), Localize("btn_levelup"));
  Run("tap BtnLevelup\n wait 2");
  ASSERT_EQ(Home().GetCard(kThirdManager)->Level, topLevel);

  EXPECT_EQ(game->TextOf("BtnLevelup/Price/Label"), "-");
  EXPECT_EQ(game->TextOf("PopupUpgradeCard/cardGauge/gauge/lbValue"), Localize("MAX"));
  const Object& gauge = *Hub().UpgradePopup->Owner().FindDescendant("cardGauge");
  EXPECT_FLOAT_EQ(gauge.GetInChildren<ProgressBar>()->Value(), 1);
  EXPECT_EQ(game->TextOf("BtnLevelup/Caption"), Localize("popup_upgrade_top_level"));
  // Shown as finished, not greyed out as if something were missing, and it takes no tap.
  const Object& button = *Hub().UpgradePopup->Owner().FindDescendant("BtnLevelup");
  EXPECT_TRUE(button.Get<Button>()->IsEnabled());
  EXPECT_FALSE(game->CanTap("BtnLevelup"));

  // The inventory's cell says the same, however many copies are left over.
  Run("tap PopupUpgradeCard/btnClose\n wait 1");
  // Makes sure that spare copies exist; without them, the cell's text would say nothing about the
  // case tested here.
  ASSERT_GT(Home().GetCard(kThirdManager)->Exp(), Home().GetCard(kThirdManager)->NeedCardCount());
  EXPECT_EQ(game->TextOf("PopupCardInventory/Card50203/cardGauge/gauge/lbValue"), Localize("MAX"));
}

TEST_F(CardsJourney, WhatIsMissingLeadsToTheShops) {
  Resume(6, [] { Own(kFirstManager, 1); });
  // With one copy and no nuts given, the level-up cannot be paid: the tap opens the connect shop,
  // and the level stays at 1.
  Run("tap BtnInventory\n wait 1\n tap Card50201/BtnClick\n wait 1\n tap BtnLevelup");
  Run("until PopupConnectShop 2\n wait 1\n back\n wait 1\n back\n wait 1");
  EXPECT_EQ(Home().GetCard(kFirstManager)->Level, 1);
  // The shortage shop sells copies of an owned card only.
  Run("tap Card50202/BtnClick\n wait 1");
  // The handler is called directly, so it has to turn down a card without copies by itself,
  // whatever buttons the popup shows.
  Hub().UpgradePopup->OnClickPopupConnectShop();
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupConnectShop"));
  Run("tap PopupUpgradeCard/BtnShop\n until PopupShop 2\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupCardInventory"));
}

TEST_F(CardsJourney, ALevelUpInASetLightsItsBonusAndBackStepsOutViewByView) {
  // The levels are 3, 5 and 2 and the next bonus is at 3, so only the third card falls short.
  // Raising it to 3 lights that bonus, and the next one shown is at 5.
  Resume(6, [] {
    Own(kFirstManager, 1, 3);
    Own(kSecondManager, 1, 5);
    Own(kThirdManager, 4, 2);
    Home().AddItemCount(kNuts, 20);
  });
  Run("tap BtnInventory\n wait 1\n tap btnRelated\n wait 1");
  EXPECT_EQ(game->TextOf("Set1/nextBonus/lbLevel"), "3");
  Run("tap Set1/Open\n wait 2\n tap Card3/BtnClick\n wait 1\n tap BtnLevelup\n wait 2");
  Run("back\n wait 1");
  EXPECT_FALSE(Hub().UpgradePopup);
  EXPECT_TRUE(game->IsOnScreen("detailRelated"));
  Run("back");
  EXPECT_EQ(game->TextOf("Set1/nextBonus/lbLevel"), "5");
  Run("tap btnTotal\n wait 1");
  EXPECT_THAT(game->TextOf("popupTotal"), HasSubstr("x1.25"));
  // The first back closes the totals, the second the sets.
  Run("back\n back\n wait 1");
  EXPECT_FALSE(Hub().popupRelated);
}

// The card sets and a set's details start just under the header on every phone, the list and the
// details' plate reach down to the footer, and the header's colour fills a notch to the screen's
// top edge, as does the counters' panel of a card's level-up, whose counters keep below the notch.
TEST_F(CardsJourney, TheCardSetPagesHangFromTheHeaderOnEveryPhone) {
  // A missing object counts as a failure and yields an empty rectangle, so that the test can go on
  // without reading through null. EXPECT is used because the lambda returns a value.
  const auto rectOf = [this](std::string_view name) {
    const Object* shown = game->Find(name);
    EXPECT_NE(shown, nullptr) << name;
    return shown != nullptr ? shown->ScreenRect() : Rect{};
  };
  const auto top = [&](std::string_view name) { return rectOf(name).max.y; };
  const auto bottom = [&](std::string_view name) { return rectOf(name).min.y; };
  // The gaps measured on the first phone shape, empty until then. The later shapes are held to
  // them within one point.
  std::optional<float> designGaps[4];
  for (const PhoneShape& shape : kPhoneShapes) {
    SCOPED_TRACE(testing::Message() << shape.pixels.x << "x" << shape.pixels.y);
    // The shape is set before the game starts. This works in each round because the game is reset
    // at the end of the previous one, so that Resume starts a new one.
    options.screen = shape.pixels;
    options.safeArea = shape.safeArea;
    Resume(6, [] { Own(kFirstManager, 1); });
    Run("tap BtnInventory\n wait 1\n tap btnRelated\n wait 1");
    // At or beyond the screen's edge is accepted, as long as the header leaves no strip open above
    // it.
    EXPECT_GE(top("PopupRelated/Header"), Screen::Current().Size().y);
    EXPECT_NEAR(top("objNormal"), bottom("PopupRelated/Header"), 1);
    EXPECT_NEAR(bottom("objNormal"), top("PopupRelated/Footer"), 1);
    const float listGap = bottom("PopupRelated/Header") - top("Set1");
    Run("tap Set1/Open\n wait 2.5");
    const float detailGaps[] = {bottom("PopupRelated/Header") - top("detailRelated"),
                                bottom("objDetail/Plate") - top("PopupRelated/Footer")};
    Run("tap Card1/BtnClick\n wait 1");
    EXPECT_GE(top("widgetHUD/Panel"), Screen::Current().Size().y);
    // Screen points run up from the bottom; the safe area's top is the notch's lower edge.
    const Screen& screen = Screen::Current();
    // The inset is given in pixels, the screen in points, so it is scaled by points per pixel.
    // With 1200 points for 2400 pixels, an inset of 100 gives 1200 - 100 * 1200 / 2400 = 1150.
    const float safeTop = screen.Size().y - UISafeAreaOffsetController::TopInsetPixels() *
                                                screen.Size().y / screen.Pixels().y;
    const float gaps[] = {listGap, detailGaps[0], detailGaps[1],
                          safeTop - top("widgetHUD/Counters/sprite")};
    for (int k = 0; k < 4; ++k) {
      // The first shape is compared with itself, so for it only the check for a positive gap means
      // anything.
      if (!designGaps[k]) designGaps[k] = gaps[k];
      EXPECT_GT(gaps[k], 0) << k;
      EXPECT_NEAR(gaps[k], *designGaps[k], 1) << k;
    }
    game.reset();
  }
}

TEST_F(CardsJourney, NewCardsAreMetOneToATap) {
  Resume(6, [] {});
  // The cards are given after the restart, so that they are still new when CheckNewObject looks
  // for them.
  Own(kSecondManager, 1);
  Own(kMachineCard, 1);
  static_cast<WindowHost&>(Hub()).CheckNewObject();
  Run("wait 0.8");
  EXPECT_EQ(game->TextOf("PopupNewObject/LabelName"),
            Metadata::Card().GetInfo(kSecondManager)->Name());
  // Back and the button follow each other with no wait and must count as one step: the second card
  // is shown, not skipped.
  Run("back\n tap btnNext\n wait 1");
  EXPECT_EQ(game->TextOf("PopupNewObject/LabelName"),
            Metadata::Card().GetInfo(kMachineCard)->Name());
  Run("tap btnNext\n wait 1");
  EXPECT_FALSE(Hub().GetNewObjectPopup());
}

// With a multiplier of 3 the video adds twice the reward, so that the result reads what was paid.
TEST_F(CardsJourney, SpareCopiesAreTradedAndMultipliedByAVideo) {
  Resume(8, [] { Own(kFirstManager, 25); });
  Tuning().Ad_exchange_value = 3;
  Run("tap ExchangeButton");
  Run("wait 1");
  // A second press while the popup closes must neither take copies again nor pay again.
  auto* exchange = Hub().Owner().GetInChildren<PopupNutExchange>();
  ASSERT_NE(exchange, nullptr);
  exchange->OnClickExchage();
  exchange->OnClickExchage();
  // Read after both presses and before the video, so this is the payment of the trade alone, and
  // the base of the tripled amount.
  const int nuts = Home().GetUpgradeItem();
  EXPECT_EQ(Home().GetItemCount(kFirstManager), 25 - Tuning().exchange_count);
  EXPECT_GE(nuts, Tuning().exchange_value_min);
  // The upper bound is exclusive: limits of 5 and 10 would allow 5 to 9 nuts.
  EXPECT_LT(nuts, Tuning().exchange_value_max);
  Run("wait 1");
  Run("until PopupNutExchangeReward/btnAds 6");
  Run("tap PopupNutExchangeReward/btnAds\n wait 1");
  // If the trade paid 12 nuts, the video adds 24, which makes 36; the label has to show that total
  // too.
  EXPECT_EQ(Home().GetUpgradeItem(), nuts * 3);
  EXPECT_EQ(game->TextOf("lbReward"), Format("x{0}", nuts * 3));
  Run("tap btnOK\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupNutExchangeReward"));
}

TEST_F(CardsJourney, AVipWithNoVipButtonTakesTheExtraWithOk) {
  Start({"region_chinese=true"});
  Resume(8, [] { Home().setAdsSkipActive(true); });
  // The popup is opened without a trade before it, so the 12 nuts found at the end are those that
  // OK paid.
  Hub().OpenBoltExchangeRewardPopup(12);
  Run("until btnOK 6\n tap btnOK\n wait 1");
  EXPECT_EQ(Home().GetUpgradeItem(), 12);
  EXPECT_FALSE(game->IsOnScreen("PopupNutExchangeReward"));
}

TEST_F(CardsJourney, TheStationsCardIsLevelledAndHired) {
  EnterEvent();
  // Taken after EnterEvent, because the station and its cards depend on the event's record.
  const SeatCards cards = SeatCards::OfStation(*CurrentStationRow(Home()));
  // The card already has the level that the station asks for. Copies, nuts and gold are plentiful,
  // so the level-up ends one above that level and the hire can follow at once.
  Own(cards.Manager(), 500, cards.needLevel);
  Home().AddItemCount(kNuts, 10'000);
  Home().AddGold(CurrentStationRow(Home())->OpenPrice);
  Hub().OpenFactoryManager(cards.Manager());
  Run("wait 1\n tap ManagerItem/BtnClick\n wait 1\n tap BtnLevelup\n until MachineMultiple 2");
  Run("wait 5\n tap BtnEquip\n wait 1");
  EXPECT_EQ(Home().GetCard(cards.Manager())->Level, cards.needLevel + 1);
  EXPECT_TRUE(Home().eventData.manager);
  EXPECT_FALSE(game->IsOnScreen("PopupFactoryManager"));
}

TEST_F(CardsJourney, PartTimersAreHiredUntilTheBatchMustRecharge) {
  EnterEvent();
  Tuning().parttime_start_stage = StageInfo::kFirstIdx;
  Tuning().parttime_start_manager = 99;
  // Two hires make up the batch: the press's by video and the first line's with gems. The gems
  // therefore drop by one price only.
  Tuning().parttime_maxcount = 2;
  EventData& hires = Home().eventData;
  hires.EmployCnt = 0;
  // Resume opened the first line of the main game's stage; the event's stage has its own, which is
  // opened here and shown by the reload.
  Stage().GetFactory(1)->OpenFactory();
  TycoonFacade::ReloadFloor();
  Run("wait 4");
  DismissOffers();

  const int gems = Home().GetCash();
  Run("tap Press/Seat/ObjectFloor/PartTime\n wait 1");
  Run("tap btnAdFree\n wait 5\n tap "
      "Line1/TransRoot/ActiveObject/Factory/Seat/ObjectFloor/PartTime\n wait 1\n tap btnUseCash\n "
      "wait 5");
  EXPECT_EQ(Stage().CreateManagerIdx, DataIndex::PartTimeManagerIdx);
  EXPECT_EQ(Stage().GetFactory(1)->ManagerIdx, DataIndex::PartTimeManagerIdx);
  EXPECT_EQ(Home().GetCash(), gems - Tuning().parttime_gem_price);
  // The batch is used up now, which is what starts the recharge checked next. The hire by video
  // lengthens it, while a batch hired with gems alone waits for parttime_charge_time only.
  EXPECT_EQ(hires.RemainEmployCnt(), 0);
  EXPECT_EQ(hires.EmployCoolTimeSec,
            Tuning().parttime_charge_time + Tuning().parttime_charge_time_ad);

  // Cuts the recharge to ten seconds so that the test can sit it out. Until it ends the hire
  // button takes no tap; then the full batch of 2 is back.
  hires.EmployCoolTimeSec = 10;
  Hub().OpenPartTimeManager(-1);
  Run("wait 1");
  EXPECT_FALSE(game->CanTap("btnGotoHire"));
  Run("until objHireEnabled 10");
  EXPECT_EQ(game->TextOf("lbRemainEmploy"), "2");
}

// A second press while the popup closes must not hire, or charge, again.
TEST_F(CardsJourney, AGemHireChargesOnce) {
  PopupPartTime& popup = OpenPartTime(/*batch=*/2);
  const int gems = Home().GetCash();
  // The two calls have no frame between them, closer together than taps could be. The batch of 2
  // still has a place for the second, so an exhausted batch cannot be what stops it.
  popup.onClickCashEmploy();
  popup.onClickCashEmploy();
  Run("wait 1");
  EXPECT_EQ(Home().GetCash(), gems - Tuning().parttime_gem_price);
  EXPECT_EQ(Home().eventData.RemainEmployCnt(), 1);
}

// The floor looks at the hires left as soon as one is made; a recharge not yet begun would refill
// the batch at once.
TEST_F(CardsJourney, TheLastHireOfABatchStartsTheRecharge) {
  OpenPartTime(/*batch=*/1).onClickCashEmploy();
  Run("wait 1");
  // With a batch of one, the first hire is also the last. Had the floor refilled the batch at
  // once, one hire would be left here.
  EXPECT_EQ(Home().eventData.RemainEmployCnt(), 0);
  EXPECT_EQ(Home().eventData.EmployCoolTimeSec, Tuning().parttime_charge_time);
}

// The popup names the two totals' bonuses in order, and their values follow the record.
TEST_F(CardsJourney, TheSetTotalsShowTheRevenueBonusThenTheUpgradeDiscount) {
  Resume(6, [] {});
  Hub().OpenRelatedPopup();
  Run("wait 1\n tap btnTotal\n wait 1");
  // Collects title and value row by row into one flat list, so a swapped row or an extra one makes
  // the comparison fail.
  const auto texts = [] {
    std::vector<std::string> shown;
    for (auto* row : Hub().popupRelated->Owner().GetAllInChildren<ItemRelatedTotalStat>()) {
      for (const char* label : {"lbTitle", "lbValue"}) {
        shown.push_back(row->Owner().FindDescendant(label)->Get<Label>()->Text());
      }
    }
    return shown;
  };
  const float revenue = Home().getRelatedValue(E_RELATED_TYPE::REVENUE_ADD);
  const float sale = Home().getRelatedValue(E_RELATED_TYPE::UPGRADE_SALE);
  // The revenue bonus is written as a factor and the upgrade discount as a percentage, so the
  // values also tell the two rows apart.
  const std::vector<std::string> expected = {Localize("str_related_stat_1"),
                                             Format("x{0}", revenue),
                                             Localize("str_related_stat_2"), Format("+{0}%", sale)};
  EXPECT_EQ(texts(), expected);
  // Opened a second time, the totals must show the same four texts, with no rows added to those of
  // the first opening.
  Run("tap btnCloseTotal\n wait 1\n tap btnTotal\n wait 1");
  EXPECT_EQ(texts(), expected);
}

}  // namespace
}  // namespace cw

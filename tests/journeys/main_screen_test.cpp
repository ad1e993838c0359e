/*
 * Plays the main screen as a player meets it: the tutorial's first steps, the menu, the greetings
 * on return and the showing of new cards. Most tests call Resume, which edits the live record,
 * restarts the game and waits for the floor, so the screen is built from a save with known
 * contents. Taps and script commands then drive the windows, while the floor's own objects tell
 * where the arrow points and which line is offered. References to floor objects are fetched after
 * the last restart, because each restart builds the floor again.
 */
#include <functional>
#include <string>

#include "core/const_string.h"
#include "core/util.h"
#include "engine/data/assets.h"
#include "engine/scene/object.h"
#include "floor/factory_mgr.h"
#include "floor/rails/side_rail.h"
#include "floor/seats/factory_manager.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tycoon_facade.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

constexpr int kStarterPack = 200001;

// Adds to the journey the ways to come back to a prepared save and to look at the floor behind the
// windows.
class MainScreenJourney : public Journey {
 protected:
  static MainUI& Hub() { return *TycoonFacade::mainUI(); }
  // Usable only once AwaitFloor has passed, since the pointer is null until a floor stands.
  static FactoryMgr& Floor() { return *TycoonFacade::factoryMgr(); }

  void AwaitFloor() {
    ASSERT_TRUE(game->RunUntil(
        [] { return TycoonFacade::factoryMgr() != nullptr && !Hub().IsLoadingScreenUp(); }));
    game->Wait(0.5);
  }

  /// Comes back to a save on that stage, past the tutorial's flags, `secondsAway` after leaving it.
  void Resume(int stageNumber, const std::function<void(UserData&)>& arrange,
              double secondsAway = 0) {
    // A test may call this several times; later calls go on with the running game and its save.
    if (!game) Start();
    AwaitFloor();
    UserData& record = Me::Home();
    record.ForcedClearStage(DataIndex::StageBaseIdx + stageNumber);
    record.SetMaxTutorialFlag();
    // `arrange` runs after the stage and the tutorial flags are set, so it can build on them or
    // change them. The list of cards to show is emptied after it, so cards handed out there do not
    // open windows on the return.
    arrange(record);
    record.OpenCardList.clear();
    game->Restart(secondsAway);
    AwaitFloor();
  }

  /// Taps the first of `buttons` that can be tapped, again and again, until the window has gone.
  void TapThrough(std::string_view window, std::initializer_list<std::string_view> buttons) {
    game->Until(window);
    for (int round = 0; round < 100 && game->IsOnScreen(window); ++round) {
      for (const std::string_view button : buttons) {
        if (!game->CanTap(button)) continue;
        game->Tap(button);
        // One tap a round: the tap may change the window, so the next button is chosen afresh
        // after the short wait.
        break;
      }
      game->Wait(0.2);
    }
    ASSERT_FALSE(game->IsOnScreen(window));
  }

  // Null means either that there is no arrow or that the arrow has no target.
  const Object* ArrowTarget() const {
    const Object* arrow = game->Find("TutorialArrow");
    return arrow != nullptr ? arrow->Get<TutorialArrow>()->Target() : nullptr;
  }

  // A line without an opening button counts as not offered. The check looks at the button's own
  // active flag, not at whether a parent hides it.
  static bool OffersLine(int layer) {
    const Object* button = Floor().GetSideRail(layer)->ObjectEmptyUI();
    return button != nullptr && button->IsActiveSelf();
  }
};

TEST_F(MainScreenJourney, ANewcomerIsLedFromThePressToTheFirstLine) {
  Start();
  AwaitFloor();
  EXPECT_FALSE(game->IsOnScreen("BtnShop"));
  // The back key must not bring up its notice while the tutorial leads the player.
  game->Back();
  EXPECT_FALSE(game->IsOnScreen("PopupNotice"));
  TapThrough("Tutorial_processMold", {"Cover"});
  EXPECT_NE(ArrowTarget(), nullptr);

  // The counter is read before the press, so that the later comparisons show both that it moved
  // and that it agrees with the record.
  const std::string goldBefore = game->TextOf("Counters/Gold");
  Run("tap PressTap\n until GetPointEffect 20\n until TweenObjectCurrency 1");
  EXPECT_EQ(ArrowTarget(), nullptr);
  EXPECT_NE(game->TextOf("Counters/Gold"), goldBefore);
  EXPECT_EQ(game->TextOf("Counters/Gold"), Util::ConvertNumberToShort(Me::Home().GetGold()));

  TapThrough("Tutorial_openMachine", {"Cover"});
  EXPECT_EQ(ArrowTarget(), Floor().GetSideRail(1)->ObjectEmptyUI());
  Run("tap Line1/OpenLineTap\n wait 1");
  EXPECT_TRUE(Floor().GetSideRail(1)->IsOpened());
  EXPECT_NE(ArrowTarget(), nullptr);
}

TEST_F(MainScreenJourney, TheThirdStageOffersALineOnlyAfterItsQuest) {
  // The manager is first added to the record and then seated at the press.
  const auto seatPressManager = [](UserData& record) {
    record.AddItemCount(DataIndex::MoldManagerIdx, 1);
    record.CurrentStageData->EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  };
  // The three returns add one condition at a time. Without a manager the arrow points at the press
  // seat; with one there is still no line; only the cleared quest, with gold in hand, brings the
  // offer.
  Resume(3, [](UserData&) {});
  EXPECT_EQ(ArrowTarget(), &Floor().GetSeat(0)->Owner());
  EXPECT_FALSE(OffersLine(1));

  Resume(3, seatPressManager);
  EXPECT_FALSE(OffersLine(1));

  Resume(3, [&](UserData& record) {
    seatPressManager(record);
    record.CurrentStageData->quests.front()->isCleared = true;
    // A billion in gold makes sure that the price is not what holds the line back.
    record.AddGold(BigInt::Pow(10, 9));
  });
  EXPECT_TRUE(OffersLine(1));
  EXPECT_EQ(ArrowTarget(), Floor().GetSideRail(1)->ObjectEmptyUI());

  Run("tap Line1/OpenLineTap\n wait 1");
  EXPECT_TRUE(Floor().GetSeat(1)->tutorialIndicatorContents->IsActiveSelf());
  // Opening the first line does not bring the second; the first line's seat shows its indicator
  // instead.
  EXPECT_FALSE(OffersLine(2));
}

TEST_F(MainScreenJourney, TheMenuOpensItsWindowsAndTheBackKeyClosesThem) {
  Resume(4, [](UserData& record) {
    record.AddItemCount(DataIndex::FreeCashIdx, 120);
    record.AddItemCount(DataIndex::UpgradeCardItem, 345);
  });
  EXPECT_EQ(game->TextOf("LabelStage"), "4");
  EXPECT_EQ(game->TextOf("LabelCash"), "120");
  EXPECT_EQ(game->TextOf("LabelCard"), "345");

  // Only the first pair spells out its type, and the rest take it from there. Two of the buttons
  // lead to the same shop window.
  for (const auto& [button, window] : {std::pair{"BtnInventory", "PopupCardInventory"},
                                       {"BtnCollection", "PopupShowcase"},
                                       {"BtnDaily", "PopupDailyReward"},
                                       {"BtnShop", "PopupShop"},
                                       {"BtnShopAds", "PopupShop"},
                                       {"BtnShare", "PopupShare"},
                                       {"BtnOption", "PopupOption"}}) {
    SCOPED_TRACE(button);
    game->Tap(button);
    game->Until(window, 1);
    // The waits let the window finish opening before the back key and closing after it, so that
    // the next button can be reached.
    Run("wait 1\n back\n wait 1");
    EXPECT_FALSE(game->IsOnScreen(window));
  }
}

TEST_F(MainScreenJourney, TheGreetingsComeOneAtATime) {
  int stageNumber = 4;
  Start({"region_chinese=false"});
  AwaitFloor();
  // Looks for the first stage from 4 upwards that has a time attack, as its window is the last
  // greeting expected. The tables must be loaded for this, hence the start before it.
  while (Metadata::StageTimeAttack().GetInfo(DataIndex::StageBaseIdx + stageNumber) == nullptr) {
    ASSERT_LT(++stageNumber, 100);
  }
  // An event that was played ends while the player is away, and awaits its exchange.
  const EventPeriodInfo& calendar = Metadata::EventPeriod();
  const int eventIdx = calendar.GetIsEventIdx(/*onlyEvent=*/true);
  ASSERT_NE(eventIdx, 0);
  // The absence outlasts the event by 60 seconds, so it has just ended when the player returns.
  const auto away = static_cast<double>(calendar.GetEventRemainTime(eventIdx, /*pre=*/false) + 60);
  Resume(
      stageNumber,
      [eventIdx, away](UserData& record) {
        StaffStage(record);
        // An offer drawn shortly before the player left, still running on the return.
        record.packageData.SetPacakgeData(kStarterPack);
        // Moves the offer's start to 60 seconds before the return. Left at the present time, it
        // would have run through the whole absence.
        record.packageData.PackageStartUnixTime += away - 60;
        UserData& event = Me::GetHomeType(eventIdx);
        event.ForcedClearStage(DataIndex::StageBaseIdx + 2);
        // The event has a record of its own, which is saved here before the restart reads it back.
        event.SaveData();
      },
      away);
  // These greetings are due as well, but must hold back until the offline reward has been taken.
  for (const char* waiting : {"PopupStarterPackage", "PopupEnterEvent", "PopupTimeAttack"}) {
    EXPECT_FALSE(game->IsOnScreen(waiting)) << waiting;
  }
  EXPECT_TRUE(game->IsOnScreen("PopupOfflineReward"));

  Run("wait 1\n tap PopupOfflineReward/btnGet\n until PopupStarterPackage 3");
  EXPECT_FALSE(game->IsOnScreen("PopupOfflineReward"));
  EXPECT_FALSE(game->IsOnScreen("PopupEnterEvent"));
  Run("wait 1\n back\n until PopupEnterEvent/exchangeButton 3");
  EXPECT_FALSE(game->IsOnScreen("PopupStarterPackage"));
  EXPECT_FALSE(game->IsOnScreen("PopupTimeAttack"));

  // The exchange cannot be put off, and the time attack waits for it.
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupEnterEvent/btnClose"));
  Run("tap PopupEnterEvent/exchangeButton");
  Run("until PopupTimeAttack 5\n wait 2");
  EXPECT_FALSE(game->IsOnScreen("PopupEnterEvent"));
}

TEST_F(MainScreenJourney, ANewCardShowsItsLineWithTheWindowsPutAside) {
  Resume(4, StaffStage);
  Run("tap BtnInventory\n wait 1");
  const SideRail& line = *Floor().GetSideRail(1);
  // The layer is noted while the line is at rest, to check later that it was put back.
  const std::string restingLayer = line.MachineSortingLayer();
  const RewardList reward{{line.MachineCardIdx(), 1}};
  Hub().OpenRewardPopup(reward);
  Me::Home().Grant(reward);

  // The reward window changes its button as it goes on, so the possible ones are listed and
  // whichever can be tapped is used.
  TapThrough("PopupReward", {"BtnExit", "BtnSkip", "BtnStart", "BtnTouch"});
  TapThrough("PopupNewObject", {"btnNext"});
  // Catches the middle of the showing: the line is drawn in front, and the inventory that was open
  // is hidden.
  game->Wait(0.4);
  EXPECT_TRUE(game->IsOnScreen("MachineMultiple"));
  EXPECT_EQ(line.MachineSortingLayer(), ConstString::SortingLayerFrontEffect);
  EXPECT_FALSE(game->IsOnScreen("PopupCardInventory"));

  // The inventory returns without a tap, and only after the line is back on its own layer and no
  // card is left to show.
  game->Until("PopupCardInventory", 5);
  EXPECT_EQ(line.MachineSortingLayer(), restingLayer);
  EXPECT_TRUE(Me::Home().OpenCardList.empty());
}

// A line whose multiplier cannot be shown is passed over, and the windows are not lost.
TEST_F(MainScreenJourney, ALineThatCannotShowItsMultiplierIsPassedOver) {
  Resume(4, StaffStage);
  // An empty prefab in place of the multiplier's leaves nothing to show on the line. It is laid
  // over before the reward is opened, so both lines meet it.
  Assets::Current().Overlay("Prefabs/UI/Floor/MachineMultiple.xml", "<group/>");
  Run("tap BtnInventory\n wait 1");
  const SideRail& first = *Floor().GetSideRail(1);
  const SideRail& second = *Floor().GetSideRail(2);
  const std::string restingLayer = first.MachineSortingLayer();
  // Two cards are given, so passing over the first line has to lead on to the second and not end
  // the sequence.
  const RewardList reward{{first.MachineCardIdx(), 1}, {second.MachineCardIdx(), 1}};
  Hub().OpenRewardPopup(reward);
  Me::Home().Grant(reward);

  TapThrough("PopupReward", {"BtnExit", "BtnSkip", "BtnStart", "BtnTouch"});
  TapThrough("PopupNewObject", {"btnNext"});
  // One second is allowed here against five in the test above, as no time should go into showing a
  // line.
  game->Until("PopupCardInventory", 1);
  EXPECT_EQ(first.MachineSortingLayer(), restingLayer);
  EXPECT_EQ(second.MachineSortingLayer(), restingLayer);
  Run("wait 0.5\n back\n wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupCardInventory")) << "the back key works again";
}

}  // namespace
}  // namespace cw

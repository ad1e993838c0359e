#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "core/data_index.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/base/screen.h"
#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"
#include "events/points/roulette.h"
#include "events/points/roulette_page.h"
#include "events/station/station_rules.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "progression/cards/seat_cards.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "support/journey.h"
#include "support/record_fixture.h"
#include "support/screen_parts.h"
#include "tables/cards/card_info.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/events/event_roulette_info.h"
#include "tables/metadata.h"
#include "ui/popup/back_button_listener.h"

namespace cw {
namespace {

std::optional<Rect> ScreenRectOf(const Json& screen, std::string_view name) {
  for (const Json& part : screen.Items()) {
    if (part["path"].AsString().ends_with(name)) return RectOf(part);
  }
  return std::nullopt;
}

/// The first button of the HUD's lower rows that overlaps `rect`, or an empty path.
std::string HudButtonOver(const Json& screen, const Rect& rect) {
  for (const Json& part : screen.Items()) {
    const std::string path = part["path"].AsString();
    const bool isHud = path.starts_with("UI Root/HUD/Bottom/") || path.ends_with("/btnMax");
    if (isHud && part["tappable"].AsBool() && RectOf(part).Overlaps(rect)) return path;
  }
  return {};
}

/// A player on the sixth stage of the main game, inside the running event's game.
class EventPointsJourney : public Journey {
 protected:
  void SetUp() override {
    Start({"region_chinese=false"});
    Run("skip 6\n wait 2");
    eventType = Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true);
    ASSERT_NE(eventType, 0);
    Run("tap EventEnterButton\n until PopupEnterEvent\n wait 1.5");
    Run("tap PopupEnterEvent/button\n until PopupLegendCard 30\n wait 1");
    Run("tap PopupLegendCard/btnClose\n wait 1");
    ASSERT_EQ(CurrentGameType(), eventType);
  }

  static UserData& Record() { return Me::Home(); }
  static EventData& Event() { return Record().eventData; }
  static const EventPointRow& Level() {
    return *Metadata::EventPoint().GetInfo(Event().pointLevel);
  }

  /// Scrolls the floor down to the station at the end of the belt, clear of the HUD.
  void ShowStation() {
    Run("drag 100 1000 100 450\n wait 2");
    const Json screen = Run("ui");
    const std::optional<Rect> card = ScreenRectOf(screen, "EventPointUI/Card");
    ASSERT_TRUE(card) << "the station's card is not on screen";
    EXPECT_EQ(HudButtonOver(screen, *card), "");
  }

  /// Waits for the prize to be shown, and taps through whatever it opens until `name` can be
  /// tapped again.
  void TakeRewards(std::string_view name) {
    ASSERT_TRUE(game->RunUntil([this] { return game->IsOnScreen("PopupReward"); }, 10));
    for (int step = 0; step < 40 && !(game->CanTap(name) && !game->IsOnScreen("PopupReward"));
         ++step) {
      for (const char* button : {"BtnExit", "BtnTouch", "BtnSkip", "PopupNewObject/btnNext"}) {
        if (game->CanTap(button)) {
          game->Tap(button);
          break;
        }
      }
      game->Wait(1);
    }
    game->Wait(1);
    ASSERT_TRUE(game->CanTap(name)) << name;
  }

  /// Every card copy and nut of the event's record, as chests fill them.
  int ChestGoods() const {
    const UserData& record = Me::GetHomeType(eventType);
    int goods = record.GetItemCount(DataIndex::FreeNutIdx);
    for (const auto& [idx, card] : Metadata::Card().Infos()) goods += record.GetItemCount(idx);
    return goods;
  }

  void OpenWindow() { Run("tap btnEventReward\n until PopupUseEventPoint\n wait 1.5"); }

  int eventType = 0;
};

TEST_F(EventPointsJourney, TheStationIsTappedEmptiedLevelledAndRunsAloneWithItsManager) {
  ShowStation();
  ASSERT_TRUE(Event().pointBox.IsZero());

  // Without a manager a cycle runs only when tapped, and fills the box.
  game->Wait(Level().Speed() + 1);
  EXPECT_TRUE(Event().pointBox.IsZero());
  Run("tap event_main");
  game->Wait(Level().Speed() + 0.5);
  const int yield = StationRules::Yield(Record());
  ASSERT_GT(yield, 0);
  EXPECT_EQ(Event().pointBox, BigInt(yield));

  // Emptying the box moves its points to the event's purse.
  const BigInt points = Event().point;
  Run("tap event_sub\n wait 1");
  EXPECT_TRUE(Event().pointBox.IsZero());
  EXPECT_EQ(Event().point, points + BigInt(yield));

  // A level is bought with the floor's gold.
  // With the floor's bulk switch on, as many levels as the gold covers.
  const int level = Event().pointLevel;
  Run("give 10100 1000000\n wait 0.5");
  const UpgradeOffer offer = StationRules::NextUpgrade(Record());
  ASSERT_GT(offer.plusLevel, 1);
  const BigInt gold = Record().GetGold();
  Run("tap EventPointUI/btnUpgrade\n wait 1");
  EXPECT_EQ(Event().pointLevel, level + offer.plusLevel);
  EXPECT_EQ(Record().GetGold(), gold - offer.needGold);

  // With its card and the gold, the manager is hired and the station runs by itself.
  const EventPointMakerRow& station = *CurrentStationRow(Record());
  Run("give " + std::to_string(station.Manager_Main) + " 1\n wait 0.5");
  Run("tap event_manager\n until PopupFactoryManager\n wait 1");
  Run("tap PopupFactoryManager/BtnEquip\n wait 3");
  EXPECT_TRUE(Event().manager);
  Run("back\n wait 1");
  const BigInt box = Event().pointBox;
  game->Wait(2 * Level().Speed() + 0.5);
  EXPECT_GE(Event().pointBox, box + BigInt(2 * StationRules::Yield(Record())));
}

TEST_F(EventPointsJourney, TheFreeWheelThenTheAdWheelThenPointsOrSeedCoinsAndASkip) {
  Run("give 11002 100000\n wait 0.5");
  OpenWindow();
  ASSERT_TRUE(game->CanTap("btnFirstStopRoulette"));
  Run("tap btnFirstStopRoulette\n wait 0.5");
  EXPECT_TRUE(Event().isFirstRoulette());
  EXPECT_FALSE(game->CanTap("btnFirstStopRoulette"));
  TakeRewards("btnStopRoulette_ad");

  // The ad wheel follows a spin of the point wheel; its first turn is a gift as well.
  Run("tap btnStopRoulette_ad\n wait 0.5");
  EXPECT_TRUE(Event().isFirstRouletteAds());
  TakeRewards("btnStopRoulette");

  // Paid with points, and skipped: the wheel stops well before its full turns.
  const BigInt points = Event().point;
  const int price = Roulette::PointPrice(Record());
  Run("tap btnStopRoulette\n wait 0.2\n tap btnSkipRoulette");
  const double fullSpin = RoulettePage::ROULETTE_ROUND_CNT * RoulettePage::SEC_PER_ONE_ROUND;
  EXPECT_TRUE(game->RunUntil([this] { return game->CanTap("BtnTouch") || game->CanTap("BtnExit"); },
                             fullSpin / 2));
  EXPECT_EQ(Event().point, points - BigInt(price));
  EXPECT_EQ(Event().rouletteCnt, 1);
  TakeRewards("TabInvest");

  // Seed coins go first, and leave the points and the price as they were.
  Run("tap TabInvest\n wait 0.5\n tap TabRoulette\n wait 0.5");
  Run("give 10801 " + std::to_string(Tuning().roulette_spin_price) + "\n wait 0.5");
  const BigInt before = Event().point;
  Run("tap btnStopRoulette\n wait 0.5");
  EXPECT_EQ(Record().GetItemCount(DataIndex::SeedCoinIdx), 0);
  EXPECT_EQ(Event().point, before);
  EXPECT_EQ(Event().rouletteCnt, 1);
  TakeRewards("TabInvest");
}

TEST_F(EventPointsJourney, InvestmentsMakeThePressAndTheStationFasterRicherAndCheaperAtOnce) {
  Run("give 11002 10000000\n wait 0.5");
  OpenWindow();
  Run("tap TabInvest\n wait 0.5");
  const StageData& stage = *Record().CurrentStageData;

  const float pressSpeed = stage.Speed();
  Run("tap Invest0/btnUpgrade\n wait 4");
  EXPECT_LT(stage.Speed(), pressSpeed);

  const float stationSpeed = Level().Speed();
  Run("tap Invest1/btnUpgrade\n wait 1");
  EXPECT_LT(Level().Speed(), stationSpeed);

  const int yield = StationRules::Yield(Record());
  Run("tap Invest2/btnUpgrade\n wait 1");
  EXPECT_GT(StationRules::Yield(Record()), yield);

  const BigInt pressPrice = stage.GetMoldUpgradePrice();
  Run("tap Invest3/btnUpgrade\n wait 1");
  EXPECT_LT(stage.GetMoldUpgradePrice(), pressPrice);

  const BigInt stationPrice = Level().UpgradePrice();
  Run("tap Invest4/btnUpgrade\n wait 1");
  EXPECT_LT(Level().UpgradePrice(), stationPrice);
  for (int row = 0; row < 5; ++row) EXPECT_EQ(Event().GetInvestLevel(row), 1) << row;
}

TEST_F(EventPointsJourney, QuestsFillThePassWhoseStepsAreClaimedTogetherInTheMainGame) {
  const BigInt value = Event().pointPassValue;
  const EventPointMakerRow& station = *CurrentStationRow(Record());
  const auto quest = Record().CurrentStageData->GetQuest(1);
  quest->CurCount = quest->MaxCount();
  TycoonFacade::mainUI()->UpdateQuestUI();
  Run("wait 0.5\n tap QuestBar/1/BtnBG\n wait 0.5\n tap PopupQuestDetail/BtnClaim\n wait 1");
  TakeRewards("btnEventReward");
  EXPECT_EQ(Event().pointPassValue, value + BigInt(station.rewardPointPass));

  // Enough for three steps. The pass is claimed in the main game, which its page leads to.
  const BigInt third = Metadata::EventPointPass().GetInfo(eventType, 2)->NeedPoint;
  Run("give 11001 " + (third - Event().pointPassValue).ToString() + "\n wait 0.5");
  OpenWindow();
  Run("tap TabPass\n wait 1.5");
  EXPECT_FALSE(game->CanTap("Free2"));
  Run("tap btnUsePointGoHome");
  EXPECT_TRUE(game->RunUntil([] { return CurrentGameType() == kMainGameType; }, 30));
  Run("until Free2 30\n wait 6");
  ASSERT_TRUE(game->IsOnScreen("PopupUseEventPoint"));

  const int nuts = Me::GetBaseHome().GetItemCount(DataIndex::UpgradeCardItem);
  const int gems = Me::GetBaseHome().GetItemCount(DataIndex::FreeCashIdx);
  Run("tap Free2\n until PopupReward\n wait 1");
  EXPECT_EQ(Me::GetHomeType(eventType).eventData.pointRewardCnt, 3);
  EXPECT_GT(Me::GetBaseHome().GetItemCount(DataIndex::UpgradeCardItem) +
                Me::GetBaseHome().GetItemCount(DataIndex::FreeCashIdx),
            nuts + gems);
}

TEST_F(EventPointsJourney, AChestWonByASpinThatTheGameQuitsDuringIsStillPaid) {
  // The ad wheel's first turn gives a chest, which is opened when the wheel stops.
  ASSERT_TRUE(Roulette::IsChest(
      *Metadata::EventRoulette().GetInfoOrder(2, Tuning().event_roulette_point_ad_reward)));
  OpenWindow();
  Run("tap btnFirstStopRoulette");
  TakeRewards("btnStopRoulette_ad");
  const int goods = ChestGoods();
  Run("tap btnStopRoulette_ad\n wait 1");
  EXPECT_EQ(ChestGoods(), goods);
  game->Restart(5);
  game->Wait(3);
  EXPECT_GT(ChestGoods(), goods);
}

TEST_F(EventPointsJourney, TheWindowsPointsFollowTheEventAfterItLedIntoIt) {
  // To the main game by the pass page, and back into the event by the wheel's, in one window.
  OpenWindow();
  Run("tap TabPass\n wait 1\n tap btnUsePointGoHome");
  ASSERT_TRUE(game->RunUntil([] { return CurrentGameType() == kMainGameType; }, 30));
  Run("wait 6");
  Run("tap TabRoulette\n wait 0.5\n tap btnUsePointGoHome");
  EXPECT_TRUE(game->RunUntil([this] { return CurrentGameType() == eventType; }, 30));
  Run("wait 6");
  if (game->CanTap("PopupLegendCard/btnClose")) Run("tap PopupLegendCard/btnClose\n wait 1");
  ASSERT_TRUE(game->IsOnScreen("PopupUseEventPoint"));
  Run("give 11002 1234\n wait 0.5");
  EXPECT_EQ(game->TextOf("eventCurrencyInfoObject/Label"),
            Util::ConvertNumberToShort(Event().point));
}

TEST_F(EventPointsJourney, TheStationsCardIsBoughtClearOfTheHudAtTheEndOfTheLongestFloor) {
  PlayToLateGame(Record());
  TycoonFacade::ReloadFloor();
  game->Step();
  ASSERT_TRUE(game->RunUntil([] { return !TycoonFacade::mainUI()->IsLoadingScreenUp(); }));
  game->Wait(1);
  // The part-timers' offer greets a staffed floor.
  for (int left = 5; left > 0 && back_button_listener::Top() != nullptr; --left)
    Run("back\n wait 1");
  ASSERT_GE(Record().CurrentStageData->FactoryDatas.size(), 5U);
  for (int drag = 0; drag < 8; ++drag) Run("drag 375 1100 375 300\n wait 0.5");
  Run("wait 2");

  const Json screen = Run("ui");
  const std::optional<Rect> card = ScreenRectOf(screen, "EventPointUI/Card");
  const std::optional<Rect> buy = ScreenRectOf(screen, "EventPointUI/Card/btnUpgrade");
  ASSERT_TRUE(card && buy) << "the station's card is not on screen";
  EXPECT_EQ(HudButtonOver(screen, *card), "");
  EXPECT_GE(card->min.y, 0);
  EXPECT_LE(card->max.y, Screen::Current().Size().y);

  // A tap in the middle of the button, as a finger would.
  const int level = Event().pointLevel;
  Run(fmt::format("tap {} {}\n wait 1", buy->Center().x, buy->Center().y));
  EXPECT_GT(Event().pointLevel, level);

  // A late game's gold buys the last level, and the button then looks as idle as it is.
  ASSERT_TRUE(Metadata::EventPoint().IsMaxLevel(Event().pointLevel));
  EXPECT_EQ(game->TextOf("EventPointUI/Card/lbUpValue"), "MAX");
  const Json after = Run("ui");
  for (const Json& part : after.Items()) {
    if (part["path"].AsString().ends_with("EventPointUI/Card/btnUpgrade")) {
      EXPECT_FALSE(part["tappable"].AsBool());
    }
  }
  EXPECT_EQ(game->Find("EventPointUI/Card/btnUpgrade")->Get<Sprite>()->PictureName(),
            "Btn_Upgrade_1");
}

}  // namespace
}  // namespace cw

/*
 * Plays the factory floor inside the running game. A cake leaves the press at the sponge's price,
 * rides past the lines, gains a step and a line's price when a slot works it, and is sold at the
 * shop. Tests mostly begin with StartOnStage, handing it a function that arranges the player's
 * record, then act through script commands or direct calls on the floor and compare gold, steps
 * and slot states. Durations are game time, at 30 frames to the second.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "engine/anim/rig.h"
#include "engine/base/screen.h"
#include "engine/scene/camera.h"
#include "floor/machines/factory_slot_machine.h"
#include "floor/rails/end_rail.h"
#include "floor/seats/factory_manager.h"
#include "floor/seats/factory_manager_spine.h"
#include "state/game_time.h"
#include "support/floor_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/factory/machine_slot_info.h"
#include "tables/factory/product_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// Last stage played by the main game's sweep, which counts from 1. A stage added beyond it stays
// out of the sweep until this number follows.
constexpr int kStageCount = 30;
constexpr int kEventStageCount = 5;

using SlotState = FactorySlot::SLOTSTATE;

// Passed to StartOnStage by tests that need a working slot but not the opening tap. Lines count
// from 1, because seat 0 is the press's.
void OpenFirstLine(UserData& record) { record.CurrentStageData->GetFactory(1)->OpenFactory(); }

class FloorJourney : public FloorFixture {
 protected:
  static BigInt SpongePrice() { return Stage().stageInfo()->ProductPrice; }
  static float ShopHeight() { return Floor().endRail->pos().y; }

  // The record gets the manager and its end time before the seat on the floor is filled, and the
  // entrance is played last. With 0 seconds the job is already over when the entrance starts.
  static void SeatPartTimer(int seconds) {
    Stage().GetFactory(1)->EquipManager(DataIndex::PartTimeManagerIdx);
    // An absolute end time in UTC seconds, not the time left.
    Me::Home().eventData.EmployState[1] = GameTime::UtcSeconds() + seconds;
    Floor().GetSeat(1)->EquipManagerFromPopup(DataIndex::PartTimeManagerIdx);
    Floor().PlayEquipManagerByLayer(1);
  }
};

TEST_F(FloorJourney, ANewPlayerIsLedFromTheFirstCakeToAWorkedOne) {
  Run("until Cover\n wait 2");
  ReadSpeeches();
  EXPECT_FALSE(game->IsOnScreen("Seat"));
  EXPECT_FALSE(Line(1).ObjectEmptyUI()->IsActiveSelf());

  PressCake();
  EXPECT_TRUE(TycoonFacade::IsLock());
  EXPECT_FALSE(game->CanTap("PressTap"));
  // No line is open yet, so the first cake is sold unworked.
  EXPECT_EQ(SellOut(), SpongePrice());
  game->Wait(0.3);
  EXPECT_TRUE(game->IsOnScreen("GetPointEffect"));

  Run("until Cover 2\n wait 1");
  EXPECT_FALSE(TycoonFacade::IsLock());
  ReadSpeeches();
  // Read before the tap, because opening the line moves the shop down to a smaller y.
  const float shopBefore = ShopHeight();
  Run("tap OpenLineTap");
  ASSERT_TRUE(Line(1).IsOpened());
  EXPECT_LT(ShopHeight(), shopBefore);

  const RailObject& cake = PressCake();
  // In this state the slot holds a cake but has not begun; the long wait after it shows that time
  // alone does not start the work.
  AwaitSlot(Slot(1, 0), SlotState::STARTPROCESSING);
  game->Wait(20);
  EXPECT_EQ(cake.Step(), 0) << "without a manager the work waits for a tap";
  Run("tap Line1/Slot0");
  EXPECT_TRUE(Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_SLOT));
  AwaitSlot(Slot(1, 0), SlotState::NONE);
  EXPECT_EQ(cake.Step(), 1);
  EXPECT_EQ(SellOut(), SpongePrice() + Line(1).Price());
}

TEST_F(FloorJourney, OnlyThePaidTapOnTheOfferedLineOpensItAndBringsTheFreeSlot) {
  StartOnStage(2, [](UserData& record) { record.AddGold(-record.GetGold()); });
  const FactoryData& line = *Stage().GetFactory(1);
  Run("tap Line1/OpenLineTap\n tap Line1/OpenLineTap");
  EXPECT_FALSE(line.IsOpened);
  // A closed line already counts one slot. Opening it on this stage adds the free one, hence 2
  // further down.
  EXPECT_EQ(line.OpenedSlotCount(), 1);

  Me::Home().AddGold(line.GetOpenFactoryPrice());
  Run("tap Line2/ClosedTap\n tap Line1/OpenLineTap");
  EXPECT_TRUE(line.IsOpened);
  EXPECT_EQ(line.OpenedSlotCount(), 2);
  EXPECT_EQ(Me::Home().GetGold(), 0);
  EXPECT_FALSE(Line(2).IsOpened());
  EXPECT_TRUE(Line(2).ObjectEmptyUI()->IsActiveSelf());
}

TEST_F(FloorJourney, ACakeHeadingForTheShopIsWorkedByTheLineThatOpensUnderIt) {
  StartOnStage(4, [](UserData& record) { record.AddGold(BigInt::Pow(10, 12)); });
  const RailObject& cake = PressCake();
  // The line has to open while the cake is already on its stretch of belt; a tap before that would
  // test an ordinary arrival.
  game->RunUntil([&] { return cake.curRailIndex() == 1; });
  Run("tap Line1/OpenLineTap");
  EXPECT_EQ(Line(1).SlotCount(), 1) << "the free slot ends with the third stage";
  AwaitSlot(Slot(1, 0), SlotState::STARTPROCESSING);

  // The first cake still holds the only slot, waiting for a tap, so this one rolls by and sells at
  // the bare sponge price.
  PressCake();
  const BigInt before = Me::Home().GetGold();
  ASSERT_TRUE(game->RunUntil([] { return CakeCount() == 1; }));
  EXPECT_EQ(Me::Home().GetGold() - before, SpongePrice()) << "the second passed the busy slot";
  Run("tap Line1/Slot0");
  EXPECT_EQ(SellOut(), SpongePrice() + Line(1).Price());
}

TEST_F(FloorJourney, TapsHurryThePressAndTheMachine) {
  StartOnStage(4, OpenFirstLine);
  PressCake();
  const std::int64_t fired = game->Frames();
  Run("tap PressTap");
  EXPECT_EQ(game->TextOf("addSpeedObj"), "-0.60s");
  game->RunUntil([] { return Press().possibleCreate(); });
  // Frames over 30 give seconds. One tap takes 0.6 s off the cooldown, so a cooldown of 3 s would
  // have to end 2.4 s after the press fired, give or take 0.25.
  EXPECT_NEAR((game->Frames() - fired) / 30.0, Press().CreateCooltime() - 0.6, 0.25);

  AwaitSlot(Slot(1, 0), SlotState::STARTPROCESSING);
  Run("tap Line1/Slot0\n tap Line1/MachineTap\n wait 0.2");
  EXPECT_TRUE(game->IsOnScreen("Slot0/addSpeedObj"));
  // With the machine tap above that makes seven, enough to use up the work time. The state is read
  // after one more frame.
  for (int tap = 0; tap < 6; ++tap) Run("tap Line1/MachineTap");
  game->Step();
  EXPECT_EQ(Slot(1, 0).State(), SlotState::ENDPROCESSING);
}

TEST_F(FloorJourney, ADragOrTheDimKeepsTapsFromThePress) {
  StartOnStage(4);
  const Vec2 press = game->Until("PressTap").ScreenPosition();
  // Screen positions count y from the bottom while taps and drags count it from the top: 300 on a
  // screen 1000 high is tapped at 700.
  const Vec2 point{press.x, Screen::Current().Size().y - press.y};
  Floor().ActiveDim(true);
  game->Tap(point);
  Floor().ActiveDim(false);
  // The drag ends on the press, so its release must not be taken for a tap there.
  game->Drag(point + Vec2{300, 0}, point);
  game->Wait(1);
  EXPECT_EQ(CakeCount(), 0);
}

TEST_F(FloorJourney, AHiredManagerMakesAnEntranceAndRunsThePress) {
  StartOnStage(4, [](UserData& record) { record.AddItemCount(DataIndex::MoldManagerIdx, 1); });
  FactoryManager& seat = *Floor().GetSeat(0);
  // Brings the gold to one short of the price whatever it was: with a price of 100 and 30 in hand
  // it adds 69. The next coin must then bring up the hint.
  Me::Home().AddGold(seat.price() - Me::Home().GetGold() - 1);
  EXPECT_FALSE(game->IsOnScreen("HireHint"));
  Me::Home().AddGold(1);
  EXPECT_TRUE(game->IsOnScreen("HireHint"));

  Stage().EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  seat.EquipManagerFromPopup(DataIndex::MoldManagerIdx);
  Floor().PlayEquipManager(DataIndex::MoldManagerIdx);
  game->Wait(0.7);
  EXPECT_TRUE(Floor().IsActiveDim());
  EXPECT_GT(Camera::Main()->Owner().WorldPosition().y, 1);
  ASSERT_TRUE(game->RunUntil([] { return !Floor().IsActiveDim(); }, 1));
  EXPECT_EQ(seat.ManagerSortingLayer(), "Character");
  EXPECT_FALSE(game->IsOnScreen("HireHint"));

  game->Wait(20);
  // The gold stood at exactly the price before the manager sat down, and no line is open, so the
  // rest must come from at least four unworked cakes the press made untapped.
  EXPECT_GE(Me::Home().GetGold(), seat.price() + SpongePrice() * 4);
}

TEST_F(FloorJourney, ASeatedCharacterSitsIdleFromTheHitOfItsShow) {
  StartOnStage(4, [](UserData& record) { record.AddItemCount(DataIndex::MoldManagerIdx, 1); });
  FactoryManager& seat = *Floor().GetSeat(0);
  Stage().EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  seat.EquipManagerFromPopup(DataIndex::MoldManagerIdx);
  const Rig& character = *seat.Owner().GetInChildren<FactoryManagerSpine>()->Owner().Get<Rig>();

  int hits = 0;
  // The callback marks the hit. The clip is checked as soon as it fires, and two seconds later the
  // count shows that it fired once.
  seat.PlayShowAnimation([&hits] { ++hits; });
  EXPECT_TRUE(character.CurrentClip().ends_with("_01_Show"));
  ASSERT_TRUE(game->RunUntil([&hits] { return hits > 0; }, 2));
  EXPECT_TRUE(character.CurrentClip().ends_with("_01_Idle")) << character.CurrentClip();
  game->Wait(2);
  EXPECT_EQ(hits, 1);
  EXPECT_TRUE(character.CurrentClip().ends_with("_01_Idle"));
}

TEST_F(FloorJourney, APartTimerCountsDownAndLeavesTheSlotsToThePlayer) {
  StartOnStage(4, OpenFirstLine);
  SeatPartTimer(62);
  // The countdown starts at 62, so it reads one minute after about two seconds, within the limit
  // of three.
  ASSERT_TRUE(game->RunUntil(
      [this] { return game->IsOnScreen("Countdown") && game->TextOf("Countdown") == "01:00"; }, 3));
  PressCake();
  // Reached without a tap while the part-timer sits there. After the job ends, the same wait stops
  // at STARTPROCESSING.
  AwaitSlot(Slot(1, 0), SlotState::PROCESSING);

  game->Wait(60);
  EXPECT_FALSE(Floor().GetSeat(1)->IsEquiped());
  EXPECT_FALSE(Stage().GetFactory(1)->IsEquipManager());
  EXPECT_FALSE(game->IsOnScreen("Countdown"));
  PressCake();
  game->Wait(20);
  EXPECT_EQ(Slot(1, 0).State(), SlotState::STARTPROCESSING);
}

TEST_F(FloorJourney, AShowcaseThatCannotFinishStillLiftsTheDim) {
  StartOnStage(4, OpenFirstLine);
  Floor().PlayEquipManagerByLayer(1);
  EXPECT_FALSE(Floor().IsActiveDim()) << "nobody sits there";

  // The job ends the moment it begins, so the seat empties while the dim is up; two frames must be
  // enough to lift it.
  SeatPartTimer(0);
  EXPECT_TRUE(Floor().IsActiveDim());
  game->Step(2);
  EXPECT_FALSE(Floor().IsActiveDim()) << "the part-timer left before landing";
}

TEST_F(FloorJourney, CardsGainedMidWorkChangeTheLooksAtOnce) {
  StartOnStage(4, OpenFirstLine);
  const RailObject& cake = PressCake();
  AwaitSlot(Slot(1, 0), SlotState::STARTPROCESSING);
  Run("tap Line1/Slot0");
  for (const int card :
       {Line(1).MachineCardIdx(), Line(1).SlotCardIdx(), Line(1).SpecialCardIdx()}) {
    // The cards go straight into the record while the slot is working, so the new looks must
    // appear without a reload or another cake.
    Me::Home().AddItemCount(card, 1);
  }
  const Object& tool = Slot(1, 0).Owner().GetInChildren<FactorySlotMachine>()->Owner();
  ASSERT_NE(tool.GetInChildren<Rig>(), nullptr);
  EXPECT_TRUE(tool.GetInChildren<Rig>()->CurrentClip().ends_with("Addon_Run"));
  EXPECT_EQ(game->Until("Line1/Machine").Get<Rig>()->CurrentClip(), "Addon_Idle");
  EXPECT_TRUE(Line(1).factory->specialManagerSpine);

  // The step must rise while the slot is still processing, which tells a change made by the tool's
  // animation from one made when the work ends.
  game->RunUntil([&] { return cake.Step() == 1; });
  EXPECT_TRUE(Slot(1, 0).isProcessing()) << "the new tool's own event changed the cake";
}

TEST_F(FloorJourney, APauseOrAMoveTimeOfZeroLeavesTheCakesWhereTheyAre) {
  StartOnStage(4);
  const RailObject& cake = PressCake();
  game->Wait(1);
  const Vec2 position = cake.pos();
  Floor().ChangeRailMoveTime(0);
  Floor().Pause();
  game->Wait(5);
  EXPECT_EQ(cake.pos(), position);
  // The move time of zero is still in force here, and the cake must reach the shop all the same.
  Floor().SetTimeRatio(1);
  EXPECT_EQ(SellOut(), SpongePrice());
}

TEST_F(FloorJourney, AnEventsSpeedInvestmentReachesThePress) {
  float plain = 0;
  StartOnStage(6, [&plain](UserData&) {
    UserData& event = SwitchRecord(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true));
    // Read before the investment below, or there would be no slower speed to compare with. Speed
    // is seconds per cake, so less is faster.
    plain = event.CurrentStageData->Speed();
    event.eventData.InvestLevelUp(0);
  });
  EXPECT_LT(Press().CreateCooltime(), plain);
  EXPECT_EQ(Press().CreateCooltime(), Stage().Speed());
}

TEST_F(FloorJourney, EveryStageFinishesACakeWithNothingMissing) {
  for (int number = 1; number <= kStageCount; ++number) {
    SCOPED_TRACE(number);
    StartOnStage(number, StaffStage);
    const int lines = static_cast<int>(Stage().FactoryDatas.size());
    // A cake is finished when its steps equal the stage's lines, that is, when no line let it pass
    // unworked.
    const auto isFinished = [lines](const auto& cake) { return cake->Step() == lines; };
    EXPECT_TRUE(game->RunUntil(
        [&] { return std::ranges::any_of(Floor().ActiveRailObjects(), isFinished); }, 300));
  }
  EXPECT_EQ(game->Stats()["missing_resources"].AsInt(), 0);
}

TEST_F(FloorJourney, EveryEventStageFinishesACakeWithNothingMissing) {
  for (int event : {6, 5, 11, 8, 7, 2}) {
    for (int number = 1; number <= kEventStageCount; ++number) {
      SCOPED_TRACE(testing::Message() << "stage " << number << " of event " << event);
      StartOnStage(1, [event, number](UserData&) {
        UserData& record = SwitchRecord(event);
        // The event's record is moved on only for stages after the first; the check on GetStageNum
        // below confirms where it landed.
        if (number > 1) record.ForcedClearStage(StageInfo::kIdxBase + number);
        record.SetMaxTutorialFlag();
        StaffStage(record);
      });
      ASSERT_EQ(Stage().GetStageNum(), number);
      const int lines = static_cast<int>(Stage().FactoryDatas.size());
      const auto isFinished = [lines](const auto& cake) { return cake->Step() == lines; };
      EXPECT_TRUE(game->RunUntil(
          [&] { return std::ranges::any_of(Floor().ActiveRailObjects(), isFinished); }, 300));
      // Returns to the main game's record, so that the next StartOnStage does not begin from the
      // event's.
      SwitchRecord(kMainGameType);
    }
  }
  EXPECT_EQ(game->Stats()["missing_resources"].AsInt(), 0);
}

TEST_F(FloorJourney, ShortListsInTheTablesStopNoCake) {
  StartOnStage(2, [](UserData& record) {
    StaffStage(record);
    // Takes the manager off the press, so the sum below is the price of the one cake pressed by
    // hand.
    record.CurrentStageData->EquipCreateFactoryManager(FactoryManager::kEmpty);
    auto& product = const_cast<ProductRow&>(*record.CurrentStageData->productInfo());
    // One entry is left for a stage with two lines, so the second line finds none at its place in
    // either list.
    product.Toppings.resize(1);
    product.Cakes.resize(1);
  });
  const RailObject& cake = PressCake();
  EXPECT_EQ(SellOut(), SpongePrice() + Line(1).Price() + Line(2).Price());
  EXPECT_EQ(cake.Step(), 2);
}

TEST_F(FloorJourney, SlotToolsWithoutTheirAnimationsStillWorkEveryCake) {
  const struct {
    const char* name;
    void (*arrange)(const ProductRow&);
  } cases[] = {
      {"a machine has a back idle but no back run",
       [](const ProductRow& product) {
         auto& row =
             const_cast<MachineSlotRow&>(*Metadata::MachineSlot().GetInfo(product.Machines[0]));
         // Gives the row a back idle whatever the table held, so that the back run, cleared next,
         // is the one animation lacking.
         row.idle_ani_b = row.idle_ani_f;
         row.run_ani_b.clear();
       }},
      {"no machine has a row",
       [](const ProductRow&) {
         const_cast<MachineSlotInfo&>(Metadata::MachineSlot()).ClearDatas();
       }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    StartOnStage(2, [arrange](UserData& record) {
      StaffStage(record);
      record.CurrentStageData->EquipCreateFactoryManager(FactoryManager::kEmpty);
      arrange(*record.CurrentStageData->productInfo());
    });
    const RailObject& cake = PressCake();
    EXPECT_EQ(SellOut(), SpongePrice() + Line(1).Price() + Line(2).Price());
    EXPECT_EQ(cake.Step(), 2);
    // The only complaint allowed is the table's own about the rows it lacks.
    std::erase_if(log.errors,
                  [](const std::string& error) { return error.starts_with("info dont exist"); });
  }
}

/// Runs the press at its top speed for 200 s, then lets the floor empty. The lines stand just below
/// the cap, or at `lineLevel` when one is given.
class TopSpeedJourney : public FloorJourney {
 protected:
  // Counts cakes as they appear and changes of gold as sales, then requires the two to match: a
  // cake lost on the belt leaves too few sales, one paid twice too many.
  void ExpectEveryCakeSoldOnce(std::optional<int> lineLevel = {}) {
    StartOnStage(1, [lineLevel](UserData& record) {
      PlayToLateGame(record);
      record.CurrentStageData->UpgradeCreateFactoryLevel(Metadata::MoldMaxLevel() - 1);
      for (const auto& [layer, line] : record.CurrentStageData->FactoryDatas) {
        line->Level = lineLevel.value_or(line->Level);
      }
    });
    std::set<const RailObject*> onFloor;
    int made = 0;
    // Cakes already on the floor will be sold but are not counted as made. With three of them the
    // count starts at -3 and is back at 0 once they are gone.
    int sales = -CakeCount();
    for (const auto& cake : Floor().ActiveRailObjects()) onFloor.insert(cake.Get());
    const struct : Tracked {
    } listener;
    // Any change of gold counts as a sale, so nothing in the run may buy or grant gold.
    Me::Home().OnChangeGold.Connect(&listener, [&sales] { ++sales; });
    for (int frame = 0; frame < 200 * 30; ++frame) {
      game->Step();
      std::set<const RailObject*> now;
      for (const auto& cake : Floor().ActiveRailObjects()) now.insert(cake.Get());
      // A cake is new when its object was absent in the previous frame. An object used again for
      // another cake is counted only if it was off the floor for at least one frame.
      for (const RailObject* cake : now) made += !onFloor.contains(cake);
      onFloor = std::move(now);
    }
    // The press must stop first, or new cakes would keep the floor from emptying and go uncounted
    // in `made`.
    Press().SetAuto(FactoryManager::kEmpty);
    SellOut();
    EXPECT_NEAR(made, 200 / Press().CreateCooltime(), 5);
    EXPECT_EQ(sales, made);
  }
};

TEST_F(TopSpeedJourney, QuickLinesSellEveryCakeExactlyOnce) { ExpectEveryCakeSoldOnce(); }

TEST_F(TopSpeedJourney, CakesRollingPastBusySlotsAreStillSoldExactlyOnce) {
  // At level 1 the slots work slowly, so cakes arrive while they are busy and roll past.
  ExpectEveryCakeSoldOnce(1);
}

TEST_F(FloorJourney, AManagedFloorEarnsAboutWhatAnAbsencePays) {
  StartOnStage(1, PlayToLateGame);
  // Lets the belt fill and the earnings settle before the measured stretch.
  game->Wait(200);
  const BigInt before = Me::Home().GetGold();
  game->Wait(600);
  const BigInt earned = Me::Home().GetGold() - before;
  // Multiplied before dividing, since whole numbers would drop the fraction: 9 earned against 10
  // gives 90, not 0. The 600 seconds match the wait above.
  const BigInt percent = earned * 100 / Stage().GetOfflineGoldTemp(600, true, false);
  EXPECT_GE(percent, 80);
  EXPECT_LE(percent, 125);
}

}  // namespace
}  // namespace cw

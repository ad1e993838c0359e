/*
 * Plays a stage on a complete floor to check which lines may open, which rail a card belongs to,
 * when a seat offers a hire and what an event changes. StartOnStage comes first in each test, with
 * a callback that may edit the record before the floor is built from it. The tests then act
 * through scripted taps or direct calls and read back the live floor and the player's record.
 */
#include <gmock/gmock.h>

#include <string>

#include "core/data_index.h"
#include "engine/data/localization.h"
#include "events/station/factory_event_point.h"
#include "floor/overlay/factory_ui.h"
#include "floor/overlay/related_ingame_ui.h"
#include "floor/rails/end_rail.h"
#include "floor/seats/factory_manager.h"
#include "support/floor_fixture.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// Plenty for the purchases here, so a refusal cannot be put down to missing gold.
const BigInt kFortune = BigInt::Pow(10, 12);

class FloorBuild : public FloorFixture {
 protected:
  // Asks for the state in the hierarchy, so a hint under a hidden parent counts as not offered.
  static bool OffersHire(int layer) {
    return Floor().GetSeat(layer)->Owner().FindDescendant("HireHint")->IsActiveInHierarchy();
  }
};

TEST_F(FloorBuild, LinesOpenOnlyInTheirOrder) {
  StartOnStage(4, [](UserData& record) { record.AddGold(kFortune); });
  const BigInt gold = Me::Home().GetGold();
  Line(2).factory->OpenFactory();
  game->Wait(0.3);
  EXPECT_FALSE(Line(2).IsOpened());
  EXPECT_EQ(Me::Home().GetGold(), gold);
  EXPECT_NE(Run("ui").Dump().find(Localize("not_open_prev_layer")), std::string::npos);

  Run("tap Line1/OpenLineTap\n wait 0.5\n tap Line2/OpenLineTap");
  EXPECT_TRUE(Line(2).IsOpened());
  EXPECT_EQ(Me::Home().GetGold(), gold - Stage().GetFactory(1)->GetOpenFactoryPrice() -
                                      Stage().GetFactory(2)->GetOpenFactoryPrice());
}

TEST_F(FloorBuild, EachCardFindsTheRailItWorksOn) {
  StartOnStage(4);
  EXPECT_EQ(Floor().GetRail(DataIndex::MoldManagerIdx), Floor().startRail.Get());
  for (const int layer : {1, 2}) {
    const SideRail& line = Line(layer);
    for (const int card : {line.ManagerCardIdx(), line.MachineCardIdx(), line.SlotCardIdx(),
                           line.SpecialCardIdx()}) {
      SCOPED_TRACE(card);
      ASSERT_NE(card, BaseRail::kNoCard);
      EXPECT_EQ(Floor().GetRail(card), &line);
    }
  }
  EXPECT_EQ(Floor().GetRail(DataIndex::PartTimeManagerIdx), nullptr) << "an item, not a card";
  // Looking up an item must log this one error and nothing else. It was expected, so it is then
  // taken out of the log.
  EXPECT_THAT(log.errors, testing::ElementsAre("info dont exist, idx: 10601"));
  log.errors.clear();
}

TEST_F(FloorBuild, OnlyAnOpenLinesSeatOffersAHire) {
  StartOnStage(4, [](UserData& record) {
    record.AddGold(kFortune);
    // Gives the managers the stage lists, at the levels it lists for them, so that only a closed
    // line can hold back the offer.
    for (const auto& [card, level] : record.CurrentStageData->stageInfo()->ManagerLevels) {
      record.AddItemCount(card, 1);
      record.GetCard(card)->Level = level;
    }
  });
  EXPECT_FALSE(OffersHire(1));
  EXPECT_FALSE(OffersHire(2));

  Run("tap Line1/OpenLineTap\n wait 0.5");
  EXPECT_TRUE(OffersHire(1));
  EXPECT_FALSE(OffersHire(2));
}

TEST_F(FloorBuild, AnEventFloorHangsItsStationBelowTheShopInsteadOfTheBonusBoard) {
  StartOnStage(4);
  EXPECT_EQ(Floor().GetEventPoint(), nullptr);
  EXPECT_TRUE(TycoonFacade::factoryUI()->GetRelatedIngameUI()->Owner().IsActiveSelf());

  StartOnStage(4, [](UserData&) {
    // Starts from point level 0 to show that building the event floor raises it to 1.
    SwitchRecord(Metadata::EventPeriod().GetIsEventIdx(/*onlyEvent=*/true)).eventData.pointLevel =
        0;
  });
  const FactoryEventPoint* station = Floor().GetEventPoint();
  ASSERT_NE(station, nullptr);
  EXPECT_EQ(Me::Home().eventData.pointLevel, 1);
  EXPECT_LT(station->Owner().WorldPosition().y, Floor().endRail->pos().y);
  EXPECT_FALSE(TycoonFacade::factoryUI()->GetRelatedIngameUI()->Owner().IsActiveSelf());
  EXPECT_NE(TycoonFacade::factoryUI()->GetEventPointUI(), nullptr);
}

}  // namespace
}  // namespace cw

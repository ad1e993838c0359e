#include "core/util.h"
#include "engine/scene/object.h"
#include "floor/machines/factory_controller.h"
#include "floor/rails/side_rail.h"
#include "support/floor_fixture.h"
#include "support/record_fixture.h"

namespace cw {
namespace {

/// A staffed floor past the guided stages, with gold to spend.
class FloorWidgetsJourney : public FloorFixture {
 protected:
  void SetUp() override {
    StartOnStage(4, [](UserData& record) {
      StaffStage(record);
      record.AddGold(BigInt::Pow(10, 30));
    });
  }
};

TEST_F(FloorWidgetsJourney, LevelsAreBoughtInBulkByTapAndByHolding) {
  const FactoryData& line = *Stage().GetFactory(1);
  Run("tap MachineUI1/btnUpgrade");
  const int afterBulk = line.Level;
  EXPECT_GT(afterBulk, 2);
  Run("tap btnMax\n tap MachineUI1/btnUpgrade");
  EXPECT_EQ(line.Level, afterBulk + 1);

  const FactoryController& press = Press();
  const float cooldown = press.CreateCooltime();
  Run("hold MoldMachineUI/btnUpgrade 1");
  EXPECT_GT(Stage().CreateFactoryLevel, 5);
  EXPECT_LT(press.CreateCooltime(), cooldown);
}

TEST_F(FloorWidgetsJourney, SlotsAreBoughtThroughTheTooltip) {
  const FactoryData& line = *Stage().GetFactory(1);
  const Object& rail = Line(1).Owner();
  for (int slot = line.OpenedSlotCount(); slot < FactoryData::SlotFullCount; ++slot) {
    game->Tap(*rail.FindChild(Format("TransRoot/ActiveObject/Factory/Slot{0}", slot)));
    Run("until SlotTooltip 1");
    EXPECT_EQ(game->TextOf("BtnPurchase"), Util::ConvertNumberToShort(line.GetOpenSlotPrice()));
    Run("tap BtnPurchase\n wait 1");
    EXPECT_EQ(line.OpenedSlotCount(), slot + 1);
    EXPECT_FALSE(game->IsOnScreen("SlotTooltip"));
  }
}

TEST_F(FloorWidgetsJourney, WidgetsStayOnTheirMachinesThroughADrag) {
  const Object& anchor = *Line(1).UITrans;
  const Object& widget = game->Until("MachineUI1");
  const Vec2 before = widget.ScreenPosition();
  game->Drag({375, 1000}, {375, 800});
  for (int frame = 0; frame < 12; ++frame) {
    EXPECT_LT((widget.ScreenPosition() - anchor.ScreenPosition()).Length(), 0.1f);
    game->Step();
  }
  EXPECT_GT(widget.ScreenPosition().y, before.y + 150);
}

TEST_F(FloorWidgetsJourney, BonusBoardStandsBelowTheShop) {
  Run("drag 375 1000 375 400\n until btnBonuses 1\n wait 1");
  EXPECT_EQ(game->TextOf("lbRelated_Value_2"), "- Upgrade cost -0%");
  EXPECT_TRUE(game->CanTap("btnBonuses"));
}

}  // namespace
}  // namespace cw

/*
 * Checks the widgets laid over the floor: upgrade buttons, slot tooltips, the bonus board and the
 * garden below it. Purchases are made by taps and compared with the record, while layout is read
 * from the part list that the "ui" command returns, with rectangles measured from the top left.
 * Tests of the floor's lower end must drag there and let it come to rest before they take that
 * list.
 */
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/util.h"
#include "engine/data/json.h"
#include "engine/scene/object.h"
#include "engine/widgets/sprite.h"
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
      // Enough gold that no price in these tests stands in the way of a purchase.
      record.AddGold(BigInt::Pow(10, 30));
    });
  }
};

TEST_F(FloorWidgetsJourney, LevelsAreBoughtInBulkByTapAndByHolding) {
  const FactoryData& line = *Stage().GetFactory(1);
  Run("tap MachineUI1/btnUpgrade");
  const int afterBulk = line.Level;
  EXPECT_GT(afterBulk, 2);
  // Bulk buying is on at first, so btnMax turns it off and the next tap buys a single level.
  Run("tap btnMax\n tap MachineUI1/btnUpgrade");
  EXPECT_EQ(line.Level, afterBulk + 1);

  const FactoryController& press = Press();
  const float cooldown = press.CreateCooltime();
  // Holding for a second has to repeat the purchase, since bulk buying was switched off above.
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
    // The price is compared while the tooltip is up and before the purchase, as it belongs to the
    // next closed slot.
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
  // Looks at every frame while the floor is still gliding, so a widget that follows its machine
  // one frame late is caught, not just one that ends up elsewhere.
  for (int frame = 0; frame < 12; ++frame) {
    EXPECT_LT((widget.ScreenPosition() - anchor.ScreenPosition()).Length(), 0.1f);
    game->Step();
  }
  // Screen positions grow upward, so dragging up by 200 pixels must raise the widget by most of
  // that.
  EXPECT_GT(widget.ScreenPosition().y, before.y + 150);
}

TEST_F(FloorWidgetsJourney, BonusBoardStandsBelowTheShop) {
  Run("drag 375 1000 375 400\n until btnBonuses 1\n wait 1");
  EXPECT_EQ(game->TextOf("lbRelated_Value_2"), "- Upgrade cost -0%");
  EXPECT_TRUE(game->CanTap("btnBonuses"));
}

/// Whether anything drawn of the bonus board overlaps a button of the HUD's lower rows.
testing::AssertionResult BoardClearsTheHud(const Json& screen) {
  const auto overlap = [](const Json& a, const Json& b) {
    // A rectangle is x, y, width, height, so the size lies two places after the start: 10, 20,
    // 100, 50 spans 10 to 110 on axis 0 and 20 to 70 on axis 1.
    const auto edges = [](const Json& rect, int axis) {
      const float start = rect.Items().at(axis).AsFloat();
      return std::pair(start, start + rect.Items().at(axis + 2).AsFloat());
    };
    for (int axis : {0, 1}) {
      const auto [a0, a1] = edges(a, axis);
      const auto [b0, b1] = edges(b, axis);
      // A gap on one axis is enough to keep two rectangles apart, and edges that merely touch do
      // not overlap.
      if (a1 <= b0 || b1 <= a0) return false;
    }
    return true;
  };
  int boardParts = 0;
  for (const Json& part : screen.Items()) {
    if (part["path"].AsString().find("RelatedIngameUI/") == std::string::npos) continue;
    ++boardParts;
    for (const Json& button : screen.Items()) {
      const std::string path = button["path"].AsString();
      const bool isHud = path.starts_with("UI Root/HUD/Bottom") || path.ends_with("/btnMax");
      if (isHud && button["tappable"].AsBool() && overlap(part["rect"], button["rect"])) {
        return testing::AssertionFailure() << part["path"].AsString() << " is under " << path;
      }
    }
  }
  // Without this a screen that lacks the board would pass, having nothing to overlap.
  if (boardParts == 0) return testing::AssertionFailure() << "the board is not on screen";
  return testing::AssertionSuccess();
}

using BonusBoardJourney = FloorFixture;

TEST_F(BonusBoardJourney, StandsClearOfTheHudAtBothEndsOfTheView) {
  StartOnStage(4);
  EXPECT_TRUE(BoardClearsTheHud(Run("ui"))) << "a fresh stage, resting at the top";

  StartOnStage(1, PlayToLateGame);
  ASSERT_GE(Stage().FactoryDatas.size(), 10U);
  for (int drag = 0; drag < 8; ++drag) Run("drag 375 1100 375 300\n wait 0.5");
  Run("wait 2");
  EXPECT_TRUE(BoardClearsTheHud(Run("ui"))) << "the longest floor, dragged to its end";
}

/// The rectangle, in screen pixels from the top left, of the first visible part named `name`.
Json RectOf(const Json& screen, std::string_view name) {
  for (const Json& part : screen.Items()) {
    if (part["path"].AsString().ends_with(name)) return part["rect"];
  }
  ADD_FAILURE() << name << " is not on screen";
  // The failure above does not stop the test, so callers still get four numbers to index.
  return Json::Array({0, 0, 0, 0});
}

/// With every line of the stage open, the hedge lies below the bonus board, and the garden's lawn
/// runs from it to the bottom of the floor's reach.
void ExpectTheFloorToEndInAGarden(Driver& game) {
  SCOPED_TRACE(Me::Home().CurrentStageData->GetStageNum());
  // Far enough for the board to stand near the top of the view, with the hedge below it.
  const auto lines = static_cast<float>(Me::Home().CurrentStageData->FactoryDatas.size());
  // The distance grows with the floor: ten lines give 3400 pixels, which is 17 drags of 200.
  for (float dragged = 0; dragged < 400 + 300 * lines; dragged += 200) {
    game.Run("drag 375 900 375 700");
  }
  game.Wait(2);
  const Json screen = game.Run("ui");
  const Json board = RectOf(screen, "RelatedIngameUI/btnBonuses/Board");
  const Json hedge = RectOf(screen, "Background/hedge");
  // Here y grows downward: the board's top plus its height is its lower edge, which may touch the
  // hedge's top but not pass it.
  EXPECT_LE(board.Items()[1].AsFloat() + board.Items()[3].AsFloat(), hedge.Items()[1].AsFloat());

  const std::vector<Object*> tiles = game.Find("Background/tiles")->Children();
  ASSERT_FALSE(tiles.empty());
  // The tiles are taken in child order, so the last must be lawn and the first something else; a
  // floor that is lawn throughout fails.
  EXPECT_EQ(tiles.back()->Get<Sprite>()->PictureName(), "Ground_Lawn");
  EXPECT_NE(tiles.front()->Get<Sprite>()->PictureName(), "Ground_Lawn");
}

TEST_F(BonusBoardJourney, AShortFloorEndsInAGarden) {
  StartOnStage(6, StaffStage);
  ExpectTheFloorToEndInAGarden(*game);
}

TEST_F(BonusBoardJourney, TheLongestFloorEndsInAGarden) {
  StartOnStage(1, PlayToLateGame);
  ExpectTheFloorToEndInAGarden(*game);
}

}  // namespace
}  // namespace cw

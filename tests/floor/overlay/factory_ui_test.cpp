/*
 * Tests the overlay's widgets without a floor: level purchases, the held button, the Max toggle,
 * the purchase tooltip, cooltime bars and multiplier labels. The fixture starts a record, takes
 * its first line, builds the overlay and makes that line's widget, each step using the ones
 * before. Tests then set the gold, touch the screen where a part of a widget stands, and compare
 * the labels with the line and the record behind them.
 */
#include "floor/overlay/factory_ui.h"

#include <array>
#include <string>
#include <string_view>

#include "core/util.h"
#include "engine/base/screen.h"
#include "engine/widgets/label.h"
#include "floor/overlay/cooltime_ui.h"
#include "floor/overlay/machine_multiple.h"
#include "floor/overlay/machine_ui.h"
#include "state/tuning.h"
#include "support/record_fixture.h"
#include "support/ui_fixture.h"
#include "tables/factory/upgrade_value_info.h"

namespace cw {
namespace {

// Enough for whole batches of levels, so that the level rules and not the gold set the limit.
const BigInt kFortune = BigInt::Pow(10, 200);

/// The overlay with no floor beneath it, and one line's widget in the middle of the screen.
class FactoryUITest : public UIFixture {
 protected:
  /// `levelCurve`, when given, stands in for the shipped "Upgrade_Value" table.
  explicit FactoryUITest(std::string_view levelCurve = {})
      : levelCurveShown(!levelCurve.empty() && ShowLevelCurve(levelCurve)) {}
  // Returns true only so that the constructor can call it while initialising levelCurveShown,
  // ahead of the other members.
  static bool ShowLevelCurve(std::string_view table) {
    Assets::Current().Overlay("Metas/Upgrade_Value.json", std::string(table));
    return true;
  }

  // Static because it runs as a member initialiser. The inline group supplies the referenced
  // objects that a floor would otherwise bring.
  static FactoryUI& BuildOverlay() {
    Assets::Current().Overlay("Test/Floor.xml", R"(<group>
      <group ref="TransModlMachineUI TransBtn TransMoldMachineFX"/>
      <include path="Prefabs/UI/FactoryUI"/></group>)");
    FactoryUI& overlay = *Instantiate("Test/Floor")->GetInChildren<FactoryUI>();
    // Moves the mold machine's widget up, clear of the line's widget in the middle, so that a tap
    // reaches the one it is meant for.
    overlay.MoldMachineUI->Owner().SetLocalPosition({0, 400});
    return overlay;
  }

  // Adds the difference, which is negative when the gold has to go down, and then steps once so
  // that the widgets take in the new amount.
  void SetGold(const BigInt& gold) {
    record.AddGold(gold - record.GetGold());
    Step();
  }
  // The fixture's gestures count pixels from the middle of the screen, hence the half size taken
  // off. The part has to exist, as the result of the search is used unchecked.
  static Vec2 PointOf(Component& widget, std::string_view part) {
    return widget.Owner().FindDescendant(part)->ScreenPosition() - Screen::Current().Size() / 2;
  }
  static std::string TextOf(Component& widget, std::string_view part) {
    return widget.Owner().FindDescendant(part)->Get<Label>()->Text();
  }
  static std::string PriceOf(Component& widget) {
    return widget.Owner().FindDescendant("Price")->GetInChildren<Label>()->Text();
  }

  // Must stay the first member. Members are initialised in the order they are declared, so a
  // replacement table is in place before StartRecords runs, and record, line and ui exist before
  // widget needs them.
  bool levelCurveShown;
  UserData& record = StartRecords();
  std::shared_ptr<FactoryData> line = record.CurrentStageData->GetFactory(1);
  FactoryUI& ui = BuildOverlay();
  MachineUI& widget = *ui.CreateMachineUI(line, "Icon_Cake");
  Object& slot = Object::Create("Slot");
};

TEST(LevelBracketTest, LiesBetweenTheRewardsAroundALevel) {
  constexpr std::array kRewards{10, 25, 50};
  // A level equal to a reward already belongs to the next bracket, so 10 gives 10 to 25. Past the
  // last reward the last bracket stays, so 70 gives 25 to 50.
  const std::pair<int, LevelBracket> cases[] = {{1, {1, 10}},   {9, {1, 10}},   {10, {10, 25}},
                                                {49, {25, 50}}, {50, {25, 50}}, {70, {25, 50}}};
  for (const auto& [level, bracket] : cases) {
    EXPECT_EQ(LevelBracket::Around(level, kRewards, 99), bracket) << level;
  }
  // With a single reward there is no pair around level 12, so the bracket runs from 1 to the given
  // maximum of 99.
  EXPECT_EQ(LevelBracket::Around(12, std::span(kRewards).first(1), 99), (LevelBracket{1, 99}));
}

TEST_F(FactoryUITest, BulkPurchaseStopsAtTheNextRewardAndChargesWhatItShowed) {
  SetGold(kFortune);
  // Worked out before the tap, because the purchase changes the level and with it the price.
  const UpgradeOffer offer = UpgradeOffer::ForLine(*line, /*inBulk=*/true);
  EXPECT_EQ(PriceOf(widget), Util::ConvertNumberToShort(offer.needGold));
  Tap(PointOf(widget, "btnUpgrade"));
  EXPECT_EQ(line->Level, Metadata::UpgradeValue().RewardLevels().front());
  EXPECT_EQ(record.GetGold(), kFortune - offer.needGold);
}

TEST_F(FactoryUITest, ButtonFollowsTheGoldAndTheMaxToggle) {
  const BigInt price = line->GetUpgradeValuePrice();
  // One gold short: the label takes its grey colour code and the tap must buy nothing. At exactly
  // the price the colour changes.
  SetGold(price - 1);
  EXPECT_EQ(TextOf(widget, "LabelLevel"), "Lv.1 + [969696]1");
  Tap(PointOf(widget, "btnUpgrade"));
  EXPECT_EQ(line->Level, 1);
  SetGold(price);
  EXPECT_EQ(TextOf(widget, "LabelLevel"), "Lv.1 + [00FCCE]1");

  SetGold(kFortune);
  // With this much gold the widget offers a batch, so its price differs from that of one level
  // until the Max toggle is turned off.
  EXPECT_NE(PriceOf(widget), Util::ConvertNumberToShort(price));
  Tap(PointOf(ui, "btnMax"));
  EXPECT_EQ(TextOf(ui, "lbMaxOnOff"), "OFF");
  EXPECT_EQ(PriceOf(widget), Util::ConvertNumberToShort(price));
}

TEST_F(FactoryUITest, HoldRepeatsSingleLevelsButOnlyOneBatch) {
  const Vec2 button = PointOf(widget, "btnUpgrade");
  SetGold(kFortune);
  Press(button);
  // Held long enough for several repeats, yet the level must stop at the first reward, which is
  // the end of one batch.
  Step(30);
  const int firstReward = Metadata::UpgradeValue().RewardLevels().front();
  EXPECT_EQ(line->Level, firstReward);
  // The finger leaves the button before it lifts, so that the release does not count as a tap on
  // it.
  Move({300, 300});
  Release({300, 300});

  ui.OnClickMax();
  Press(button);
  // Still within the delay before a held button starts to repeat; the 20 steps after it must bring
  // at least four levels.
  Step(7);
  EXPECT_EQ(line->Level, firstReward);
  Step(20);
  EXPECT_GE(line->Level, firstReward + 4);
}

TEST_F(FactoryUITest, LastLevelCanBeBoughtAndThenNoMore) {
  StageData& stage = *record.CurrentStageData;
  stage.CreateFactoryLevel = Metadata::MoldMaxLevel() - 1;
  line->Level = Metadata::UpgradeMaxLevel() - 1;
  // Init comes after the level was changed, so the widget starts one level below its maximum.
  ui.MoldMachineUI->Init(nullptr, record.CurrentStageData, "Icon_Cake");
  SetGold(kFortune);
  for (MachineUI* machine : {&widget, ui.MoldMachineUI.Get()}) {
    Tap(PointOf(*machine, "btnUpgrade"));
    EXPECT_EQ(TextOf(*machine, "LabelLevel"), "MAX");
    EXPECT_EQ(PriceOf(*machine), "0");
    // Goes around the button to show that the purchase itself refuses at the maximum; the levels
    // are compared after the loop.
    machine->OnClickUpgrade();
  }
  EXPECT_EQ(stage.CreateFactoryLevel, Metadata::MoldMaxLevel());
  EXPECT_EQ(line->Level, Metadata::UpgradeMaxLevel());
}

/// Six levels, so that the cap is 5 and the second reward comes only on reaching level 6.
constexpr std::string_view kShortLevelCurve = R"([
{"level": "1", "price": "5", "value": "1", "speed": "4", "reward_idx": "10200", "reward_count": "0"},
{"level": "2", "price": "5", "value": "2", "speed": "4", "reward_idx": "10200", "reward_count": "1"},
{"level": "3", "price": "5", "value": "3", "speed": "4", "reward_idx": "10200", "reward_count": "0"},
{"level": "4", "price": "5", "value": "4", "speed": "4", "reward_idx": "10200", "reward_count": "0"},
{"level": "5", "price": "5", "value": "5", "speed": "4", "reward_idx": "10200", "reward_count": "1"},
{"level": "6", "price": "5", "value": "6", "speed": "4", "reward_idx": "10200", "reward_count": "0"}
])";

class ShortLevelCurveTest : public FactoryUITest {
 protected:
  ShortLevelCurveTest() : FactoryUITest(kShortLevelCurve) {}
};

TEST_F(ShortLevelCurveTest, ARewardPastTheCapStillLetsTheLastLevelsBeBought) {
  ASSERT_EQ(Metadata::UpgradeMaxLevel(), 5);
  // From level 4 the next reward is two levels away, at 6, but the cap is 5. The batch has to
  // shrink to one level instead of being refused.
  line->Level = 4;
  SetGold(kFortune);
  // The case means something only while batches are on, so the test stops here if they are not.
  ASSERT_TRUE(record.IsMaxLevelup);
  EXPECT_EQ(TextOf(widget, "LabelLevel"), "Lv.4 + [00FCCE]1");
  Tap(PointOf(widget, "btnUpgrade"));
  EXPECT_EQ(line->Level, 5);
  EXPECT_EQ(TextOf(widget, "LabelLevel"), "MAX");
}

TEST_F(FactoryUITest, WidgetCatchesUpWithTheBoostWhenItScrollsIntoView) {
  // Far off the screen while the boost starts, so the widget has to pick up the doubled value on
  // its return.
  widget.Owner().SetLocalPosition({0, -3000});
  record.SetMultiplierActivationTime(600);
  Step();
  widget.Owner().SetLocalPosition({});
  Step();
  EXPECT_EQ(TextOf(widget, "LabelValue"),
            "+" + Util::ConvertNumberToShort(line->AddValue() * Tuning().Ad_Double_value));
  EXPECT_TRUE(widget.Owner().FindDescendant("spIconX2")->IsActiveSelf());
}

TEST_F(FactoryUITest, TooltipSellsOnceAndOnlyForEnoughGold) {
  int purchases = 0;
  SetGold(99);
  ui.ShowSlotPurchaseTooltip(slot, 1, 100, [&] { ++purchases; });
  // Looked up once while the tooltip is open, so the tap after the sale lands on the same spot and
  // shows that nothing is sold again.
  const Vec2 button = PointOf(ui, "BtnPurchase");
  Tap(button);
  EXPECT_EQ(purchases, 0);
  SetGold(100);
  Tap(button);
  Tap(button);
  EXPECT_EQ(purchases, 1);
}

TEST_F(FactoryUITest, BarHiddenTwiceIsStillLentOnlyOnce) {
  CooltimeUI* first = ui.ShowCooltimeObj(slot, "Icon_Cake", 0.5f);
  first->Hide();
  // Were the bar handed back twice, the two requests below would both receive it. The first may
  // reuse it; the second must get another, since the bar is in use again.
  first->Hide();
  slot.SetLocalPosition({2, 1});
  EXPECT_EQ(ui.ShowCooltimeObj(slot, "", 0.25f), first);
  EXPECT_EQ(first->GetValue(), 0.25f);
  // The slot stands at 2 world units, which is 200 in the overlay's pixels.
  EXPECT_NEAR(first->Owner().LocalPosition().x, 200, 0.01f);
  EXPECT_NE(ui.ShowCooltimeObj(slot, "", 0), first);
}

TEST_F(FactoryUITest, MultiplierEndsItsShowAndGoes) {
  int ends = 0;
  const Handle<MachineMultiple> label = ui.ShowMachineMultiple(slot, "4x", [&] { ++ends; });
  Step(30);
  EXPECT_EQ(ends, 0);
  Step(30);
  EXPECT_EQ(ends, 1);
  // The handle turns false once its object is gone, so this checks that the label was removed and
  // not merely hidden.
  EXPECT_FALSE(label);
}

TEST_F(FactoryUITest, MultiplierWhoseTemplateLacksItsDisplayLeavesNothingBehind) {
  Assets::Current().Overlay("Prefabs/UI/Floor/MachineMultiple.xml", "<group/>");
  EXPECT_EQ(ui.ShowMachineMultiple(slot, "4x", [] {}), nullptr);
  // Lets the scene drop the incomplete object before the search for it.
  Step();
  EXPECT_EQ(ui.Owner().FindDescendant("MachineMultiple"), nullptr);
}

}  // namespace
}  // namespace cw

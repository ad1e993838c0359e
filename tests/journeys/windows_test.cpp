/*
 * Looks at what the player sees and hears: how windows move and cover each other, when Escape may
 * ask to quit, and which signs and sounds the floor gives. Motion is tested by measuring a place
 * or width a few frames after a tap and again at rest, so the short waits between steps matter.
 * Screen positions grow upwards, so a smaller y lies lower on the screen.
 */
#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "core/util.h"
#include "drive/drive_error.h"
#include "engine/audio/audio_source.h"
#include "engine/data/localization.h"
#include "engine/scene/drawable.h"
#include "engine/widgets/button.h"
#include "support/reward_journey.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

using testing::Contains;
using testing::HasSubstr;
using State = popup_base_ui::State;

class WindowsJourney : public RewardJourney {
 protected:
  popup_base_ui& Window(std::string_view name) {
    return *game->Until(name, 1).Get<popup_base_ui>();
  }

  Vec2 Where(std::string_view name) { return game->Until(name, 1).ScreenPosition(); }

  /// Past the greetings of a new stage.
  void Settle() {
    Run("wait 1");
    // The time attack's offer appears only on some stages, so it is closed only if it is there.
    if (game->CanTap("PopupTimeAttack/btnClose")) Run("tap PopupTimeAttack/btnClose\n wait 1");
  }

  // Names only the voices that are playing at this moment, so it has to be asked soon after the
  // tap that starts a sound.
  static std::vector<std::string> EffectsPlaying() {
    std::vector<std::string> names;
    for (const auto& voice : SoundManager::Find()->EffectVoices()) {
      if (voice->IsPlaying()) names.push_back(voice->CurrentSound()->Name());
    }
    return names;
  }
};

TEST_F(WindowsJourney, WindowsComeInFrontWithTheirMotionAndLeaveTheSameWay) {
  StartOnStage(6, [](UserData& record) { record.AddItemCount(DataIndex::FreeCashIdx, 320); });
  Settle();
  game->Tap("BtnShop");
  // Two frames are enough for the window to exist but not to arrive.
  game->Step(2);
  const Vec2 sliding = Where("PopupShop/btnClose");
  Run("wait 1");
  const Vec2 shopAtRest = Where("PopupShop/btnClose");
  EXPECT_LT(sliding.y, shopAtRest.y - 200) << "the shop comes up from below";

  Run("drag 375 1000 375 300\n wait 2");
  game->Tap("Row190003/btnBuy");
  game->Step();
  const float growing = game->Until("PopupBuyChest/Frame").ScreenRect().Width();
  Run("wait 1");
  const float grown = game->Until("PopupBuyChest/Frame").ScreenRect().Width();
  // One frame after the tap the frame must still be clearly smaller: at a final width of 600,
  // below 570.
  EXPECT_LT(growing, grown * 0.95f);
  EXPECT_GT(Window("PopupBuyChest").sortingOrder(), Window("PopupShop").sortingOrder());
  EXPECT_FALSE(game->CanTap("PopupShop/btnClose")) << "the chest covers the shop";

  Run("back\n wait 0.2");
  // The closing window stays in the scene while it shrinks, so its state and width can still be
  // read here.
  EXPECT_EQ(Window("PopupBuyChest").PopupState(), State::Hiding);
  EXPECT_LT(game->Until("PopupBuyChest/Frame").ScreenRect().Width(), grown * 0.8f);
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupBuyChest"));
  EXPECT_TRUE(Window("PopupShop").is_valid_popup());

  Run("back\n wait 0.1");
  EXPECT_LT(Where("PopupShop/btnClose").y, shopAtRest.y - 200) << "the shop leaves downwards";
  Run("wait 1");
  EXPECT_FALSE(game->IsOnScreen("PopupShop"));
}

TEST_F(WindowsJourney, EscapeAsksToQuitOnlyOnTheBareMainScreen) {
  Start();
  game->Step();
  ASSERT_TRUE(Hub().IsLoadingScreenUp());
  // The same key is pressed in three situations: during loading, during the tutorial and on the
  // free main screen. Only the last may bring up the question.
  game->Back();
  Run("wait 0.5");
  EXPECT_FALSE(game->IsOnScreen("PopupNotice")) << "not while loading";
  WaitForFloor();
  Run("back\n wait 0.5");
  EXPECT_FALSE(game->IsOnScreen("PopupNotice")) << "not while the tutorial speaks";

  StartOnStage(4);
  Run("back\n wait 0.5");
  EXPECT_THAT(game->TextOf("PopupNotice"), HasSubstr("Keep baking"));
  Run("tap PopupNotice/btnClose\n wait 0.5");
  EXPECT_FALSE(game->IsOnScreen("PopupNotice"));
  // The first press opens the question and the second answers it with no, so the game goes on.
  Run("back\n wait 0.5\n back\n wait 0.5");
  EXPECT_FALSE(game->IsOnScreen("PopupNotice")) << "Escape closes the question";
  Run("back\n wait 0.5");
  // Quitting reaches the test as an exception, thrown while the script is still running.
  EXPECT_THROW(Run("tap PopupNotice/btnOK\n wait 1"), GameQuit);
  EXPECT_FALSE(game->IsRunning());
}

TEST_F(WindowsJourney, TheFloorShowsItsGainsSignsAndSounds) {
  // Enough gold for the line, the upgrades and the slot bought further down.
  StartOnStage(4, [](UserData& record) { record.AddGold(BigInt::Pow(10, 5)); });
  Settle();
  const SoundManager& sounds = *SoundManager::Find();
  EXPECT_TRUE(sounds.MusicVoice().IsPlaying());
  EXPECT_EQ(sounds.MusicVoice().CurrentSound()->Name(), "bgm_01");
  // A set keeps equal positions once, so more than 10 entries from 15 frames prove that the shine
  // really travels.
  std::set<float> shine;
  for (int frame = 0; frame < 15; ++frame) {
    game->Step();
    shine.insert(Shine::Current().location);
  }
  EXPECT_GT(shine.size(), 10) << "the shine moves";

  Run("tap PressTap");
  const Object& gain = game->Until("GetPointEffect/Sign", 20);
  const Vec2 appeared = gain.ScreenPosition();
  game->Wait(0.3);
  const Vec2 risen = gain.ScreenPosition();
  EXPECT_GT(risen.y, appeared.y + 20) << "the gain rises";
  // Dragging up by 200 moves the floor along. The sign has to follow by more than 100, which its
  // own slow rise would hardly explain.
  game->Drag({375, 1000}, {375, 800});
  EXPECT_GT(gain.ScreenPosition().y, risen.y + 100) << "the gain stays over its sale while panning";
  Run("until TweenObjectCurrency 1\n until Fx_GetMoney 3\n wait 2");
  EXPECT_FALSE(game->IsOnScreen("GetPointEffect/Sign")) << "the gain fades away";
  EXPECT_FALSE(game->IsOnScreen("TweenObjectCurrency"));

  Run("drag 375 800 375 1000\n wait 2\n tap Line1/OpenLineTap");
  EXPECT_TRUE(game->IsOnScreen("Fx_MachineCreate"));
  Run("wait 2\n tap MachineUI1/btnUpgrade\n wait 0.2");
  EXPECT_THAT(EffectsPlaying(), Contains("levelup_01"));
  EXPECT_TRUE(game->IsOnScreen("SpriteUpgrade"));
  // The whole screen's text is captured once, so both signs are looked for at the same moment,
  // before they fade.
  const std::string screen = Run("ui").Dump();
  for (const char* sign : {"fx_levelup", "fx_speedup"}) {
    EXPECT_NE(screen.find(Localize(sign)), std::string::npos) << "the upgrade's signs show";
  }
  EXPECT_THAT(Run("ui").Dump(), HasSubstr("Level up!"));
  Run("tap MoldMachineUI/btnUpgrade\n wait 0.2");
  EXPECT_THAT(Run("ui").Dump(), HasSubstr("Speed up!"));

  // Slots are numbered from 0, so the count of open ones is also the number of the first closed
  // one: with 2 open, Slot2 is tapped.
  const int slot = Stage().GetFactory(1)->OpenedSlotCount();
  game->Tap(
      *game->Find("Line1")->FindChild(Format("TransRoot/ActiveObject/Factory/Slot{0}", slot)));
  Run("until SlotTooltip 1\n tap BtnPurchase");
  EXPECT_EQ(Stage().GetFactory(1)->OpenedSlotCount(), slot + 1);
  EXPECT_TRUE(game->IsOnScreen("Fx_SlotCreate"));
}

TEST_F(WindowsJourney, TheChosenShopTabLooksChosen) {
  StartOnStage(6);
  Settle();
  Run("tap BtnShop\n wait 1\n tap Tab3\n wait 1");
  // The chosen tab and another one are both checked, since a picture shared by all tabs would not
  // mark the choice.
  EXPECT_EQ(game->Until("Tab3").Get<Button>()->NormalSprite(), "Btn_Upgrade_4");
  EXPECT_EQ(game->Until("Tab2").Get<Button>()->NormalSprite(), "Btn_Upgrade_3");
}

}  // namespace
}  // namespace cw

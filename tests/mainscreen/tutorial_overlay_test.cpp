/*
 * Checks the tutorial's overlay: the speech panel that taps move along, the arrows that point at
 * buttons or at objects on the floor, and the opening in the dim that has to sit over the quest
 * bar. Arrows are pooled and carry timers, so their tests look at what an earlier use leaves
 * behind. The tests of the opening lay a small safe-area prefab over the assets and compare
 * positions before and after the frame in which the opening is moved.
 */
#include "engine/base/screen.h"
#include "engine/data/assets.h"
#include "engine/scene/camera.h"
#include "engine/scene/instantiate.h"
#include "mainscreen/tutorial/tutorial_arrow.h"
#include "mainscreen/tutorial/tutorial_panel.h"
#include "mainscreen/tutorial/tutorial_speech.h"
#include "support/hub_fixture.h"
#include "ui/controls/ui_safe_area_offset_controller.h"

namespace cw {
namespace {

using TutorialOverlayTest = HubFixture;

TEST_F(TutorialOverlayTest, ATapFinishesTheTypingAndTheNextMovesOn) {
  hub.OpenGachaTutorialPopup();
  // Asking twice must not stack a second panel on the first.
  hub.OpenGachaTutorialPopup();
  ASSERT_EQ(Count<TutorialPanel>(), 1);
  int ends = 0;
  hub.Owner().GetInChildren<TutorialPanel>()->Init([&ends] { ++ends; });
  Step(2);

  const int speeches = Count<TutorialSpeech>(Search::All);
  ASSERT_GT(speeches, 1);
  // Every speech takes two taps: the first completes the text and leaves the speech up, the second
  // moves on. The end action may run only with the second tap on the last speech.
  for (int i = 0; i < speeches; ++i) {
    // Looked up anew in each pass, since the search finds just the speech that is active at the
    // moment.
    const auto* speech = hub.Owner().GetInChildren<TutorialSpeech>();
    ASSERT_TRUE(speech != nullptr && speech->IsEffecting());
    Tap({0, 0});
    EXPECT_TRUE(speech->IsLive() && !speech->IsEffecting());
    EXPECT_EQ(ends, 0);
    Tap({0, 0});
  }
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Count<TutorialPanel>(), 0);
}

TEST_F(TutorialOverlayTest, AReusedArrowIsNotRemovedByItsOldTimer) {
  Object& button = Object::Create("Button", &root);
  TutorialArrow* arrow = hub.ShowTutorialArrow(button, ARROWPOSTYPE::TOP, {0, 30}, 1);
  // The arrow stands 70 from the button's centre, and the offset adds to that: 70 + 30 = 100. On
  // the left, without an offset, it is -70.
  EXPECT_EQ(arrow->Owner().LocalPosition(), Vec2(0, 100));
  hub.ClearTutorialArrows();
  EXPECT_EQ(button.ChildCount(), 0);

  // The pool hands back the same arrow, whose first use had one second to live. At two seconds it
  // must still point at the button, and only its own three seconds, over at 3.1, may end it.
  EXPECT_EQ(hub.ShowTutorialArrow(button, ARROWPOSTYPE::LEFT, {}, 3), arrow);
  EXPECT_EQ(arrow->Owner().LocalPosition(), Vec2(-70, 0));
  Wait(2);
  EXPECT_EQ(arrow->Target(), &button);
  Wait(1.1f);
  EXPECT_EQ(arrow->Target(), nullptr);
}

TEST_F(TutorialOverlayTest, AnArrowFollowsTheFloorAndLeavesWithItsTarget) {
  Object& doomed = Object::Create("Button", &root);
  hub.ShowTutorialArrow(doomed, ARROWPOSTYPE::TOP);
  // The arrow hangs on the button and can go down with it, so the following requests must not be
  // served a dead arrow.
  doomed.DestroyNow();

  Camera& camera = Object::Create("Camera").Add<Camera>();
  Object& press = Object::Create("Press");
  hub.ShowTutorialArrow(press, camera, ARROWPOSTYPE::TOP);
  // A second request for the same target leaves one arrow, not two.
  const TutorialArrow* arrow = hub.ShowTutorialArrow(press, camera, ARROWPOSTYPE::TOP);
  EXPECT_EQ(Count<TutorialArrow>(), 1);
  camera.Owner().SetLocalPosition({0, -2});
  Step();
  // With the camera two units lower, the press appears 200 points above the middle of the screen,
  // and the arrow stands another 70 above that.
  EXPECT_NEAR(arrow->Owner().ScreenPosition().y, Screen::Current().Size().y / 2 + 200 + 70, 0.5);

  press.DestroyNow();
  Step();
  EXPECT_EQ(Count<TutorialArrow>(), 0);
}

// The quest tutorial's opening follows the quest bar below a notch, and stays as laid out when
// nothing was moved, as on a screen with no UI above it.
TEST_F(TutorialOverlayTest, TheQuestOpeningFollowsOnlyAQuestBarThatMoved) {
  Screen::Current().SetSafeArea({{0, 0}, {750, 1234}});
  Assets::Current().Overlay("Test/SafeArea.xml", R"(<group component="UISafeAreaOffsetController"
      safe-area="true"><group ref="safeTop" y="600"/></group>)");
  for (const bool underUI : {true, false}) {
    SCOPED_TRACE(underUI ? "under the UI" : "with no UI");
    // Under `root` the controller moves the bar; under a plain object there is no UI above it, and
    // nothing may shift.
    Object& safeArea = *Instantiate("Test/SafeArea", underUI ? &root : &Object::Create("Plain"));
    Step();
    Object& panel = *Instantiate("Prefabs/Tutorial/Tutorial_QuestComplete", &safeArea);
    const Object& opening = *panel.FindDescendant("DimBasisSprite");
    // Read before the next frame, because that is when the opening is moved.
    const float laidOut = opening.LocalPosition().y;
    if (underUI) {
      EXPECT_EQ(laidOut, 485);
    }
    Step();
    // The safe top lies 1234 - 667 = 567 above the centre. The bar goes to 567 + 43 = 610 instead
    // of the 600 it was laid out at, so the opening moves up by 10.
    const float shift = underUI ? 1234 - 667 + 43 - 600 : 0;
    EXPECT_EQ(opening.LocalPosition().y, laidOut + shift);
  }
}

// On a tall phone with a notch the quest bar hangs from the top edge and then moves down with the
// safe area; the opening moves with it by the first difference, to the nearest pixel.
TEST_F(TutorialOverlayTest, TheQuestOpeningStaysOverTheBarOnANotchedTallScreen) {
  // Fitted to a width of 750, the screen is 1625 high, so its top edge lies at 812.5 from the
  // centre. The safe top lies at 1537.5 - 812.5 = 725, and 43 more give the 768 used below.
  Screen::Current().Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  Assets::Current().Overlay("Test/TallSafeArea.xml",
                            R"(<group component="UISafeAreaOffsetController"
      safe-area="true"><group ref="safeTop" anchor="top" y="-67"/></group>)");
  Object& safeArea = *Instantiate("Test/TallSafeArea", &root);
  Step();
  const auto& controller = *safeArea.Get<UISafeAreaOffsetController>();
  ASSERT_EQ(controller.TopDifferences().size(), 1);
  EXPECT_FLOAT_EQ(controller.TopDifferences().front(), 768 - (812.5f - 67));
  Object& panel = *Instantiate("Prefabs/Tutorial/Tutorial_QuestComplete", &safeArea);
  Step();
  // The opening is laid out 182 below the top edge. The difference of 768 - 745.5 = 22.5 is
  // applied as 22 whole pixels, and the mask has to move by the same amount as the dim.
  EXPECT_EQ(panel.FindDescendant("DimBasisSprite")->LocalPosition().y, 812.5f - 182 + 22);
  EXPECT_EQ(panel.FindDescendant("transMaskImage")->LocalPosition().y, 812.5f - 182 + 22);
}

}  // namespace
}  // namespace cw

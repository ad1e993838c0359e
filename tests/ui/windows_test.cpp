/*
 * Opens real windows from small XML dialogs and drives them by clicks, taps, the back key and
 * frames, to check how they move, lay out, stack and close. Open puts the dialog among the assets,
 * creates the window, counts its close events in hides and shows it; the tests then use Step to
 * stop in mid-motion or Settle to let motions finish. Much of what is checked depends on that
 * difference, since a closing window still exists until its motion has ended. Handles tell whether
 * a window has been freed.
 */
#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/scene/sorting.h"
#include "support/window_fixture.h"
#include "ui/popup/back_button_closeable.h"

namespace cw {
namespace {

using State = popup_base_ui::State;

class WindowsTest : public WindowFixture {
 protected:
  // The name becomes the asset's path, and some windows are treated differently by name alone,
  // such as PopupRelated and PopupDailyReward, so it is more than a label. The overlay has to be
  // in place before Create reads it.
  Handle<popup_base_ui> Open(const std::string& name, const std::string& attributes = "",
                             const std::string& content = "") {
    const std::string path = "Test/" + name;
    Assets::Current().Overlay(
        path + ".xml",
        fmt::format("<dialog component='popup_base_ui' {}>{}</dialog>", attributes, content));
    const auto window = Create<popup_base_ui>(path);
    window->onEventClose.Connect([this] { ++hides; });
    window->Show();
    return window;
  }

  // Summed over the windows made by Open. Hiding through HideAll counts as well, not just a click
  // on close.
  int hides = 0;
};

TEST_F(WindowsTest, EveryMotionComesToRestAndClosesOnce) {
  for (const std::string motion : {"scale", "slide-up", "slide-down", "zoom", "none"}) {
    SCOPED_TRACE(motion);
    // All motions share one fixture, so the count must start afresh in each round.
    hides = 0;
    const auto window = Open(motion, "y='20' motion='" + motion + "'",
                             "<group slot='root' ref='baseObj' x='300'/>");
    const Object& target = Named("Target");
    // Read before a frame has run: a moving window must already stand at its starting pose, or it
    // would flash at its resting place first.
    const bool startsAtRest =
        target.LocalScale() == Vec2{1, 1} && target.LocalPosition() == Vec2{0, 20};
    EXPECT_EQ(startsAtRest, motion == "none");
    Settle();
    EXPECT_EQ(target.LocalScale(), (Vec2{1, 1}));
    EXPECT_LT((target.LocalPosition() - Vec2{0, 20}).Length(), 0.01f);

    window->OnClickClose();
    // Without a motion the window closes inside the click; otherwise the event waits for the
    // motion's end.
    EXPECT_EQ(hides, motion == "none" ? 1 : 0);
    // A second click on a window that is already closing must not raise the event again.
    window->OnClickClose();
    Settle();
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(window);
  }
}

// A slide starts half the screen's height in pixels away, and leaves twice that far.
TEST_F(WindowsTest, ASlideIsMeasuredInTheScreensPixels) {
  for (const Vec2 pixels : {Screen::kDesignSize, Vec2{1080, 2340}}) {
    Screen::Current().Fit(pixels);
    // The height in the name gives each round its own asset.
    const auto window = Open("Slide" + std::to_string(pixels.y), "y='20' motion='slide-up'");
    const Object& target = *window->Owner().FindDescendant("Target");
    // On the 2340 pixel screen this is 20 - 1170 = -1150, below the resting place.
    EXPECT_EQ(target.LocalPosition(), (Vec2{0, 20 - pixels.y / 2}));
    Settle();
    window->OnClickClose();
    Step();
    // One frame into the close, the window is already heading down, back to the side it came from.
    EXPECT_LT(target.LocalPosition().y, 20);
    Settle();
    EXPECT_FALSE(window);
  }
}

// A full-screen window keeps its header clear of a notch, and its ground to the screen's bottom,
// also when the window changes size while it is open. What reaches to the screen's edges, the
// header's colour and a dim, fills a notch and a rounded bottom, however often the screen changes.
TEST_F(WindowsTest, AFullScreenWindowKeepsClearOfANotch) {
  // The 1080 pixels of width become 750 units, so 2340 pixels of height are 1625 units and the 126
  // pixels cut off at the top are 126 * 750 / 1080 = 87.5.
  Screen::Current().Fit({1080, 2340}, Rect{{0, 0}, {1080, 2214}});
  Assets::Current().Overlay("Test/Page.xml", R"(<screen component="popup_base_ui" motion="none">
      <group name="Footer" size="100 40" anchor="bottom" pivot="bottom"/>
      <box name="Shade" component="UISafeAreaReach" reach="top bottom"/></screen>)");
  const auto window = Create<popup_base_ui>("Test/Page");
  window->Show();
  // The gap between the screen's top edge and the object's; y grows upwards.
  const auto top = [&](std::string_view name) {
    return Screen::Current().Size().y - Named(name).ScreenRect().max.y;
  };
  const auto spans = [&](std::string_view name, float bottom, float top) {
    const Rect rect = Named(name).ScreenRect();
    EXPECT_FLOAT_EQ(rect.min.y, bottom) << name;
    EXPECT_FLOAT_EQ(rect.max.y, top) << name;
  };
  EXPECT_FLOAT_EQ(top("Target"), 87.5f);
  EXPECT_GE(top("btnClose"), 87.5f);
  EXPECT_FLOAT_EQ(Named("Footer").ScreenRect().min.y, 0);
  EXPECT_FLOAT_EQ(Named("Dim").ScreenRect().max.y, 1625 + 5) << "the backdrop fills the notch";
  // The header's lower edge stays 120 below the notch, at 1417.5, while its upper edge reaches 40
  // past the screen.
  spans("Header", 1625 - 87.5f - 120, 1625 + 40);
  spans("Shade", 0, 1625);

  // No frame runs between the new size and the checks, so the open window has to follow at once.
  // Without a safe area given, the whole 1500 units are usable.
  Screen::Current().Fit({1080, 2160});
  EXPECT_FLOAT_EQ(top("Target"), 0);
  EXPECT_FLOAT_EQ(Named("Target").ScreenRect().Height(), 1500);
  EXPECT_FLOAT_EQ(Named("Footer").ScreenRect().min.y, 0);
  spans("Header", 1500 - 120, 1500 + 40);
  spans("Shade", 0, 1500);

  Screen::Current().Fit({1080, 2340}, Rect{{0, 63}, {1080, 2214}});
  // Here 63 pixels are lost at the bottom, which is 43.75 units. The footer moves up by that much,
  // while Shade still reaches down to 0.
  EXPECT_NEAR(Named("Footer").ScreenRect().min.y, 43.75f, 0.01f);
  spans("Header", 1625 - 87.5f - 120, 1625 + 40);
  spans("Shade", 0, 1625);
}

TEST_F(WindowsTest, AWindowShownWhileItHidesStaysShown) {
  // "none" is left out because it closes at once and leaves no moment to interrupt.
  for (const std::string motion : {"scale", "slide-up", "zoom"}) {
    const auto window = Open(motion, "motion='" + motion + "'");
    Settle();
    window->Hide();
    // Three frames land inside the closing motion. Show must call that motion off, or its end
    // would still raise the close event and free the window.
    Step(3);
    window->Show();
    Settle();
    EXPECT_TRUE(window->is_valid_popup()) << motion;
  }
  EXPECT_EQ(hides, 0);
}

TEST_F(WindowsTest, HiddenWindowsTakeNoInputAndComeBack) {
  const auto kept = Open("Kept");
  const auto gone = Open("Gone");
  backKey.HideAll();
  Settle();
  EXPECT_EQ(hides, 2);
  TapOn("btnClose");
  PressBack();
  EXPECT_FALSE(Shows("PopupNotice"));

  // One hidden window dies before the undo, which must pass over it and bring back the other in
  // working order.
  gone->Owner().DestroyNow();
  backKey.UndoHide();
  Settle();
  EXPECT_TRUE(kept->is_valid_popup());
  TapOn("btnClose");
  Settle();
  EXPECT_FALSE(kept);
}

// Both windows have the same component and differ in name alone; just the reward window adds a
// check.
TEST_F(WindowsTest, OnlyRewardWindowsLookForNewCards) {
  Open("PopupOptions")->Destroy();
  Open("PopupDailyReward")->Destroy();
  Settle();
  EXPECT_EQ(screen.newCardChecks, 1);
}

TEST_F(WindowsTest, ANewWindowLandsInFrontAndClosesFirst) {
  const auto shop = Open("Shop", "kind='SHOP'");
  const auto dialog = Open(
      "Dialog", "", "<panel name='Inner' component='UIPanelSortOrderAdjust' order-delta='1'/>");
  Settle();
  EXPECT_EQ(dialog->sortingOrder(), 73);
  EXPECT_EQ(dialog->Depth(), 320);
  EXPECT_EQ(Named<Panel>("Inner").SortingOrder(), 74);
  const auto third = Open("Third");
  // The third window clears the dialog's inner panel at 74, not merely the dialog at 73.
  EXPECT_EQ(third->sortingOrder(), 77);

  PressBack();
  // The third window is still closing, so this press is used up and does not reach the dialog.
  PressBack();
  EXPECT_TRUE(dialog->is_valid_popup()) << "a closing window swallows the press";
  Settle();
  PressBack();
  EXPECT_FALSE(third);
  EXPECT_EQ(dialog->PopupState(), State::Hiding);
  EXPECT_TRUE(shop->is_valid_popup());
}

// Lock, block and veto are tried one at a time, the first two lifted again before the next. A held
// press must not fall through to PopupNotice either.
TEST_F(WindowsTest, TheBackKeyIsHeldByALockABlockOrAVeto) {
  const auto window = Open("Window");
  screen.locked = true;
  PressBack();
  screen.locked = false;
  window->SetCloseBlocked(true);
  PressBack();
  window->SetCloseBlocked(false);
  window->Closeable()->isCloseable = [] { return false; };
  PressBack();
  EXPECT_TRUE(window->is_valid_popup());
  EXPECT_FALSE(Shows("PopupNotice"));
}

TEST_F(WindowsTest, NobodyIsAskedToQuitWhileLoadingOrBeingRewarded) {
  screen.busy = true;
  PressBack();
  screen.busy = false;
  // A window that cannot be closed still counts as open, so the press ends there.
  const auto reward = Open("PopupReward", "closeable='false'");
  PressBack();
  EXPECT_TRUE(reward->is_valid_popup());
  EXPECT_FALSE(Shows("PopupNotice"));
}

// PopupRelated goes first although Front was opened later and would normally take the press.
TEST_F(WindowsTest, TheCardSetWindowTakesThePressFromBehind) {
  const auto cardSets = Open("PopupRelated");
  const auto front = Open("Front");
  PressBack();
  EXPECT_FALSE(cardSets->is_valid_popup());
  EXPECT_TRUE(front->is_valid_popup());
}

TEST_F(WindowsTest, ClearAlsoClosesWhatACloseHookOpensAndForgetsWhatRefuses) {
  const auto stubborn = Open("Stubborn");
  stubborn->SetCloseBlocked(true);
  Handle<popup_base_ui> followUp;
  // The hook has to run while Clear is still working, hence no motion: with one, the close event
  // would come after Clear had returned.
  Open("First", "motion='none'")->onEventClose.Connect([&] { followUp = Open("FollowUp"); });

  back_button_listener::Clear();
  EXPECT_EQ(followUp->PopupState(), State::Hiding);
  EXPECT_TRUE(stubborn->is_valid_popup());
  // The blocked window stays on the screen, but the back key's list no longer knows it.
  EXPECT_FALSE(back_button_listener::IsContainsPopup("Stubborn"));
}

}  // namespace
}  // namespace cw

/*
 * Checks the queue in which the hub keeps popup openings passed to `Defer`. While a loading screen
 * is up or fading the openings wait; afterwards they run one at a time, each held back until the
 * popup before it has closed. The fixture gives every popup a letter and collects the letters in
 * `opened`, so a string comparison shows both which openings ran and in what order.
 */
#include <map>
#include <string>

#include "mainscreen/prompts/popup_review.h"
#include "progression/cards/showcases/popup_new_object.h"
#include "support/hub_fixture.h"
#include "tables/cards/card_info.h"
#include "tables/metadata.h"
#include "ui/loading_screen.h"

namespace cw {
namespace {

class OpeningQueueTest : public HubFixture {
 protected:
  OpeningQueueTest() {
    // The screen must be up before a test asks for anything, otherwise the requests would open at
    // once instead of queueing.
    hub.ActiveLoadingScreen(kMainGameType, true);
    hub.Init();
  }

  /// Asks for a popup, which notes its letter in `opened` as it opens.
  void Request(char letter) {
    // The letter is noted when the opening runs, not when it is asked for. The returned popup is
    // what the queue watches to know when to go on.
    hub.Defer([this, letter] {
      opened += letter;
      popups[letter] = hub.CreatePopup(PopupNotice::kTemplate);
      popups[letter]->Show();
      return popups[letter].Get();
    });
  }

  void EndLoading() {
    hub.loadingScreen()->Hide();
    Wait(1);
  }

  void Close(char letter) {
    popups[letter]->OnClickClose();
    Wait(1);
  }

  std::string opened;
  std::map<char, Handle<popup_base_ui>> popups;
};

TEST_F(OpeningQueueTest, OpensOneAtATimeAfterTheFade) {
  Request('a');
  hub.loadingScreen()->Hide();
  // Two frames into the fade the screen still counts as loading, so 'b' joins the queue behind
  // 'a'.
  Step(2);
  Request('b');
  EXPECT_EQ(opened, "");
  Wait(1);
  EXPECT_EQ(opened, "a");

  Request('c');
  // 'c' opened past the queue, so closing it doesn't release 'b', which still waits for 'a'.
  EXPECT_EQ(opened, "ac") << "without a loading screen nothing waits";
  Close('c');
  EXPECT_EQ(opened, "ac");
  Close('a');
  EXPECT_EQ(opened, "acb");
}

TEST_F(OpeningQueueTest, GoesOnPastOpeningsThatShowNothing) {
  // An opening may return null, or a popup that is already hidden and marked for destruction. The
  // queue must step over both, or 'a' would never get its turn.
  hub.Defer([] { return nullptr; });
  hub.Defer([this] {
    popup_base_ui* popup = hub.CreatePopup(PopupNotice::kTemplate);
    popup->Show();
    popup->Destroy();
    popup->HideNow();
    return popup;
  });
  Request('a');
  EndLoading();
  EXPECT_EQ(opened, "a");
}

TEST_F(OpeningQueueTest, WaitsForAnOpenPopupThatWasOnlyRefreshed) {
  Request('a');
  EndLoading();
  hub.ActiveLoadingScreen(kMainGameType, true);
  // This opening returns the popup that is already up, so 'b' has to wait until that one closes.
  hub.Defer([this] { return popups['a'].Get(); });
  Request('b');
  EndLoading();
  EXPECT_EQ(opened, "a");
  Close('a');
  EXPECT_EQ(opened, "ab");
}

TEST_F(OpeningQueueTest, WaitsForAPromptWithoutMotionAndForNewCards) {
  hub.OpenReviewPopup();
  Request('a');
  EndLoading();
  ASSERT_TRUE(Shown("PopupReview"));
  EXPECT_EQ(opened, "") << "the prompt opens without a motion, and is up all the same";
  Shown("PopupReview")->Get<PopupReview>()->onClickNo();
  Wait(1);
  EXPECT_EQ(opened, "a");

  hub.ActiveLoadingScreen(kMainGameType, true);
  Request('b');
  Close('a');
  // This popup opens at once, even under the loading screen, and still holds 'b' back until it is
  // closed.
  PopupNewObject* cards =
      hub.OpenNewObjectPopup({Metadata::Card().GetInfo(DataIndex::MoldManagerIdx)});
  EndLoading();
  EXPECT_EQ(opened, "a");
  cards->OnClickClose();
  Wait(1);
  EXPECT_EQ(opened, "ab");
}

TEST_F(OpeningQueueTest, AdvancesOncePerPopupHoweverOftenItHides) {
  for (const char letter : {'a', 'b', 'c'}) Request(letter);
  EndLoading();
  // Hiding 'a' releases 'b'. Showing and closing 'a' again must not count as a second turn, or 'c'
  // would open while 'b' is still up.
  popups['a']->Hide();
  Wait(1);
  popups['a']->Show();
  Close('a');
  EXPECT_EQ(opened, "ab");
}

TEST_F(OpeningQueueTest, HoldsBackDuringTheNextLoadAndCanBeCleared) {
  for (const char letter : {'a', 'b', 'c'}) Request(letter);
  EndLoading();
  hub.ActiveLoadingScreen(/*gameType=*/7, true);
  EXPECT_EQ(hub.loadingScreen()->Owner().Name(), "LoadingEvent");
  // The close falls into the next load, so 'b' becomes due but opens only when that load ends.
  Close('a');
  EXPECT_EQ(opened, "a");
  EndLoading();
  EXPECT_EQ(opened, "ab");

  // Drops the waiting 'c'; closing 'b' then finds nothing to open.
  hub.ClearOpenDirection();
  Close('b');
  EXPECT_EQ(opened, "ab");
}

}  // namespace
}  // namespace cw

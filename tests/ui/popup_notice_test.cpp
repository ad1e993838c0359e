/*
 * Opens the notice either as the question before quitting, which the back key brings up, or as the
 * request for consent, and checks what its buttons and the back key do. `AskToQuit` and
 * `AskForConsent` settle the windows before they return, so a test can tap at once.
 */
#include "ui/popup/popup_notice.h"

#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "support/window_fixture.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PopupNoticeTest : public WindowFixture {
 protected:
  void AskToQuit() {
    PressBack();
    Settle();
    ASSERT_TRUE(Shows("objNormal"));
  }

  Handle<PopupNotice> AskForConsent() {
    const auto notice = Create<PopupNotice>(PopupNotice::kTemplate);
    notice->showNoticePopup(PopupNotice::E_NOTICE_POPUP::PERSONAL, [this] { ++consents; });
    screen.busy = true;
    Settle();
    return notice;
  }

  int consents = 0;
};

TEST_F(PopupNoticeTest, TheGreyButtonQuits) {
  AskToQuit();
  EXPECT_EQ(Named<Button>("btnOK").NormalSprite(), "Btn_Upgrade_1");
  EXPECT_EQ(Named("btnOK").FindChild("Label")->Get<Label>()->OutlineColor(),
            (Color{0.5f, 0.5f, 0.5f}));
  TapOn("btnOK");
  EXPECT_TRUE(host->IsQuitRequested());
}

TEST_F(PopupNoticeTest, TheOtherButtonAndTheBackKeyReturnToTheGame) {
  AskToQuit();
  TapOn("btnClose");
  Settle();
  EXPECT_FALSE(Shows("PopupNotice"));

  AskToQuit();
  // The back key that opened the notice closes it when pressed again.
  PressBack();
  Settle();
  EXPECT_FALSE(Shows("PopupNotice"));
  EXPECT_FALSE(host->IsQuitRequested());
}

TEST_F(PopupNoticeTest, TheConsentStandsAboveTheLoadingScreenAndCannotBeDismissed) {
  const auto notice = AskForConsent();
  EXPECT_EQ(notice->sortingOrder(), 221);
  EXPECT_FALSE(Shows("btnClose"));
  EXPECT_FLOAT_EQ(Named("btnOK").ScreenPosition().x, Screen::Current().Size().x / 2);

  PressBack();
  // Calls the handler directly, so the refusal cannot rest on the hidden button alone.
  notice->onClick_Close();
  EXPECT_TRUE(notice->is_valid_popup());
}

TEST_F(PopupNoticeTest, ADoubleTapConfirmsOnce) {
  const auto notice = AskForConsent();
  TapOn("btnOK");
  // Nothing settles between the taps, so the second comes before the notice has had time to close.
  TapOn("btnOK");
  Settle();
  EXPECT_EQ(consents, 1);
  EXPECT_FALSE(notice);
}

TEST_F(PopupNoticeTest, TheLinksOpenOnlyWithAWebSite) {
  AskForConsent();
  TapOn("btnTerms");
  EXPECT_THAT(host->device.OpenedLinks(), IsEmpty());

  host->settings.Override("web_url=https://example.org");
  // The list checked below has no entry for the earlier tap, so a link that could not open is not
  // kept for later.
  TapOn("btnTerms");
  TapOn("btnPrivacy");
  EXPECT_THAT(host->device.OpenedLinks(), ElementsAre("https://example.org/tos.html",
                                                      "https://example.org/PrivacyPolicy.html"));
}

}  // namespace
}  // namespace cw

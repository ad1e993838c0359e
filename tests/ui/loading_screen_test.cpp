/*
 * Builds loading screens with or without a fade and checks when they go down, which tips they show
 * and when the `OnHide` hook runs. The hook counts its calls in `hides` and notes whether the
 * screen was still active, so the order of hook and deactivation can be checked afterwards.
 */
#include "ui/loading_screen.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/widgets/label.h"
#include "support/ui_fixture.h"

namespace cw {
namespace {

class LoadingScreenTest : public UIFixture {
 protected:
  LoadingScreen& BuildScreen(bool withFade) {
    const std::string fade =
        withFade ? R"(<alphaTween ref="HideTweener" from="1" to="0" duration="0.3" play="false"/>)"
                 : "";
    LoadingScreen& screen = *Build(R"(<panel component="LoadingScreen" size="750 1334">)" + fade +
                                   R"(<label name="Tip" ref="LabelLoading"/></panel>)")
                                 .Get<LoadingScreen>();
    screen.OnHide = [this, &screen] {
      ++hides;
      wasUpAtHide = screen.Owner().IsActiveSelf();
    };
    return screen;
  }

  int hides = 0;
  bool wasUpAtHide = false;
};

TEST_F(LoadingScreenTest, HidingRunsTheHookAsTheFadeEndsOrAtOnceWithoutAFade) {
  for (const bool withFade : {true, false}) {
    SCOPED_TRACE(withFade);
    hides = 0;
    LoadingScreen& screen = BuildScreen(withFade);
    screen.Show();
    screen.Hide();
    if (withFade) {
      // The fade lasts 0.3 seconds, which is 9 frames of 1/30: after 5 it is still running, after
      // 15 it is over.
      Step(5);
      EXPECT_EQ(hides, 0);
      EXPECT_TRUE(screen.Owner().IsActiveSelf());
      Step(10);
    }
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(wasUpAtHide) << "the hook runs while the screen still counts as up";
    EXPECT_FALSE(screen.Owner().IsActiveSelf());
  }
}

TEST_F(LoadingScreenTest, ShowsOnlyTheEightTipsAndGoesAtAnAlphaOfZero) {
  LoadingScreen& screen = BuildScreen(true);
  std::set<std::string> shown;
  // If the eight tips are equally likely, 200 draws miss one of them about twice in a hundred
  // billion runs.
  for (int draw = 0; draw < 200; ++draw) {
    screen.Show();
    shown.insert(Named<Label>("Tip").Text());
  }
  std::set<std::string> tips;
  for (int n = 1; n <= 8; ++n) tips.insert(Localize(Format("load_message_{0:00}", n)));
  EXPECT_EQ(shown, tips);

  screen.SetAlpha(0.01f);
  EXPECT_TRUE(screen.Owner().IsActiveSelf());
  screen.SetAlpha(0);
  EXPECT_FALSE(screen.Owner().IsActiveSelf());
  // An alpha of zero switches the screen off without running the hook.
  EXPECT_EQ(hides, 0);
}

}  // namespace
}  // namespace cw

/*
 * Shows, updates and fades out the cover of a load. Show makes it opaque and picks a tip, and
 * SetValue moves the bar while the load runs. Hide restarts the fade, whose end leads to
 * FinishHiding, which runs the hook and deactivates the object. The bar, label and fade are
 * optional, and what needs a missing one is skipped.
 */
#include "ui/loading_screen.h"

#include "core/random_range.h"
#include "engine/anim/tween.h"
#include "engine/base/log.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/progress_bar.h"

namespace cw {
namespace {

constexpr int kFirstTip = 1;
constexpr int kLastTip = 8;

}  // namespace

CW_COMPONENT(LoadingScreen);

void LoadingScreen::Bind(Binder& bind) {
  bind.OptionalRef("SliderLoading", sliderLoading);
  bind.OptionalRef("LabelLoading", labelLoading);
  bind.OptionalRef("HideTweener", hideTweener);
}

void LoadingScreen::SetAlpha(float alpha) {
  // A fade still running from the last load would uncover the next one.
  if (hideTweener) hideTweener->Stop();
  Owner().SetActive(alpha > 0);
  Owner().SetAlpha(alpha);
}

void LoadingScreen::Show() {
  SetAlpha(1);
  SetMessage();
}

void LoadingScreen::SetMessage() {
  if (!labelLoading) return;
  labelLoading->SetKey(Format("load_message_{0:00}", RandomRange(kFirstTip, kLastTip + 1)));
}

void LoadingScreen::SetValue(float value) {
  if (sliderLoading) sliderLoading->SetValue(value);
}

void LoadingScreen::Hide() {
  Owner().SetActive(true);
  // With no fade to wait for, the hook still runs and the screen goes at once.
  if (!hideTweener) return FinishHiding();
  hideTweener->finished.Set(this, &LoadingScreen::FinishHiding);
  hideTweener->Restart();
}

void LoadingScreen::EndTweener() { Owner().SetActive(false); }

void LoadingScreen::FinishHiding() {
  LogInfo("loading screen hidden");
  // A copy, since the hook may replace itself.
  if (const Action hook = OnHide) hook();
  EndTweener();
}

}  // namespace cw

/*
 * Drives a progress bar through the engine's Tween: Apply maps the tween's progress to a value
 * between the two ends, and SetValue writes it to the bar, if there is one.
 */
#include "ui/effects/tween_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/widgets/progress_bar.h"

namespace cw {

CW_COMPONENT(TweenProgressBar);
CW_ATTACHMENT(barTween, "TweenProgressBar");

TweenProgressBar& TweenProgressBar::Begin(ProgressBar& bar, float duration, float from, float to) {
  // One tween per bar, so a later call redirects it instead of adding a rival.
  auto& tween = bar.Owner().GetOrAdd<TweenProgressBar>();
  tween.from = from;
  tween.to = to;
  tween.Launch(duration, Ease::Linear, {});
  return tween;
}

float TweenProgressBar::Value() const {
  const auto* bar = Owner().Get<ProgressBar>();
  return bar != nullptr ? bar->Value() : 0;
}

void TweenProgressBar::SetValue(float value) {
  if (auto* bar = Owner().Get<ProgressBar>()) bar->SetValue(value);
}

void TweenProgressBar::Bind(Binder& bind) {
  Tween::Bind(bind);
  bind.Value("from", from);
  bind.Value("to", to);
}

void TweenProgressBar::Apply(float progress) {
  // From 0.2 to 0.8, a progress of 0.25 gives 0.35.
  SetValue(std::lerp(from, to, std::clamp(progress, 0.f, 1.f)));
}

}  // namespace cw

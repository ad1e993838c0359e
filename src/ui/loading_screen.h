#pragma once

#include "engine/scene/component.h"
#include "tables/metadata.h"

namespace cw {

class Label;
class ProgressBar;
class Tween;

/// The cover over a load, with a bar and a tip. It is up for as long as its object is active.
class LoadingScreen : public Component, public LoadingView {
 public:
  /// At 0 the screen goes away at once, without `OnHide`.
  void SetAlpha(float alpha);
  void Show() override;
  /// Picks another tip.
  void SetMessage();
  void SetValue(float value);
  /// Fades out, then runs `OnHide`.
  void Hide();
  void HideImmediate() { SetAlpha(0); }
  void EndTweener();

  void Bind(Binder& bind) override;

  /// Runs when the fade has ended, while the screen still counts as up.
  Action OnHide;

 private:
  void SetProgress(float fraction) override { SetValue(fraction); }
  void FinishHiding();

  Handle<ProgressBar> sliderLoading;
  Handle<Label> labelLoading;
  Handle<Tween> hideTweener;
};

}  // namespace cw

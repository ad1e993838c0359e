#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"

namespace cw {

class Label;
class ProgressBar;
class ScaleTween;

/// The main screen's x2 button: it opens the double-income boost, counts the boost down while it
/// runs, and shows a red dot while a milestone of the day waits to be claimed.
class AdsTimeButton : public Component {
 public:
  /// After the record was loaded or switched.
  void Init();
  /// Starts the countdown from the record's boost, or moves the end of a running one.
  void StartTimer();
  void StopTimer();
  /// After the boost was changed from outside the countdown.
  void UpdateTargetTicks();
  void drawReddot();
  bool IsCounting() const { return isCounting; }

  /// Told the remaining seconds each frame of the countdown; set while the boost popup is open.
  std::function<void(int)> onSliderUpdate;

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void UpdateTimer();
  void OnClick();
  void DrawLook(bool running);

  Handle<ProgressBar> bar;
  Handle<Label> timerLabel;
  Handle<Object> boost;
  Handle<ScaleTween> objX2Icon;
  Handle<Object> reddot;

  int remainTime = 0;
  std::int64_t targetTicks = 0;
  bool isCounting = false;
};

}  // namespace cw

#pragma once

#include "engine/anim/tween.h"

namespace cw {

class ProgressBar;

/// A tween of the value of the bar on its object.
class TweenProgressBar : public Tween {
 public:
  /// Takes over the bar's running tween, and drops its listeners.
  static TweenProgressBar& Begin(ProgressBar& bar, float duration, float from, float to);

  float Value() const;
  void SetValue(float value);
  void SetStartToCurrentValue() { from = Value(); }
  void SetEndToCurrentValue() { to = Value(); }
  void SetCurrentValueToStart() { SetValue(from); }
  void SetCurrentValueToEnd() { SetValue(to); }

  /// Also reads `from` and `to`.
  void Bind(Binder& bind) override;

  float from = 0;
  float to = 1;

 private:
  void Apply(float progress) override;
};

}  // namespace cw

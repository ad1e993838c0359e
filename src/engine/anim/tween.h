#pragma once

#include "engine/anim/ease.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

/// Runs a factor from 0 to 1 in real time, whatever the time scale. It plays while it is enabled,
/// and disables itself at its end. The kinds are in `tweens.h`.
class Tween : public Component {
 public:
  enum class Mode {
    Once,
    Loop,
    PingPong,
    /// There and back once, within the duration.
    Pulse,
  };

  static constexpr Ease kDefaultEase = Ease::InOutSine;

  /// Plays from the beginning, delay included. The listeners stay.
  void Restart();
  /// These two go on from the current factor.
  void PlayForward() { Play(/*backwards=*/false); }
  void PlayReverse() { Play(/*backwards=*/true); }
  void Stop() { SetEnabled(false); }
  /// Jumps to the end of a playing tween, and emits `finished`.
  void Finish();
  bool IsPlaying() const { return IsEnabled(); }

  /// Shows the start of the current direction, and neither starts nor stops the tween.
  void ResetToBeginning();
  float Factor() const { return factor; }
  /// Moves the tween to that factor, and shows it.
  void Sample(float value);

  /// Reads `duration`, `delay`, `ease`, `mode`, `play` and the event `finished`.
  void Bind(Binder& bind) override;

  float duration = 1;
  float delay = 0;
  Ease ease = kDefaultEase;
  Mode mode = Mode::Once;
  Signal<> finished;

 protected:
  /// Starts a new motion, which the listeners of the last one do not hear. One of no length ends
  /// inside the call.
  void Launch(float seconds, Ease curve, Action onFinished);
  /// `progress` is the eased factor, and may overshoot.
  virtual void Apply(float progress) = 0;

 private:
  void OnUpdate() override;
  void Play(bool backwards);
  void Advance(float seconds);

  float factor = 0;
  float waited = 0;
  bool reversed = false;
};

/// Reads an attribute such as `ease="outBack"`.
void BindEase(Binder& bind, std::string_view attribute, Ease& ease);

}  // namespace cw

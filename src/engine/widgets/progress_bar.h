#pragma once

#include "engine/scene/component.h"

namespace cw {

class Sprite;

/// Fills a sprite to a value between 0 and 1, in that sprite's fill direction.
class ProgressBar : public Component {
 public:
  /// Rounded to the nearest step, if there are steps.
  float Value() const;
  /// Clamped to 0..1; not-a-number is 0. Emits `onChange` if `Value` is another than before.
  void SetValue(float amount);
  int Steps() const { return steps; }
  /// How many values the bar can show, both ends included; below 2 it shows any.
  void SetSteps(int count);

  Sprite& Foreground() const;
  /// Resizes the track and its fill along the direction of filling.
  void SetLength(float pixels);

  void Bind(Binder& bind) override;

  Signal<> onChange;

 protected:
  void OnCreate() override { Show(); }
  bool IsVertical() const;
  /// Converts between a value and a share of the fill from its left or bottom, either way.
  float ShareAt(float amount) const;

 private:
  void Show();

  float value = 0;
  int steps = 0;
  Handle<Sprite> foreground;
  Handle<Object> thumb;
};

}  // namespace cw

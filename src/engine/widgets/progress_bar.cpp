/*
 * Keeps a value from 0 to 1 and shows it on a fill sprite and an optional thumb. The setters end
 * in `Show`, which takes the amount from `Value`, so fill and thumb agree on the rounded one.
 */
#include "engine/widgets/progress_bar.h"

#include <cmath>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(ProgressBar);
CW_ELEMENT(bar, "Sprite ProgressBar");

float ProgressBar::Value() const {
  if (steps < 2) return value;
  const auto intervals = static_cast<float>(steps - 1);
  // With 5 steps there are 4 intervals: 0.6 becomes round(2.4) / 4 = 0.5.
  return std::round(value * intervals) / intervals;
}

void ProgressBar::SetValue(float amount) {
  const float before = Value();
  value = Clamp01(amount);
  Show();
  // Rounded values are compared, so a move that stays on one step is silent.
  if (Value() != before) onChange.Emit();
}

void ProgressBar::SetSteps(int count) {
  steps = count;
  Show();
}

Sprite& ProgressBar::Foreground() const { return *foreground; }

bool ProgressBar::IsVertical() const {
  const Sprite::Fill fill = foreground->FillDirection();
  return fill == Sprite::Fill::Up || fill == Sprite::Fill::Down;
}

void ProgressBar::SetLength(float pixels) {
  Object& track = Owner();
  Object& fill = foreground->Owner();
  const Vec2 growth =
      IsVertical() ? Vec2{0, pixels - track.Size().y} : Vec2{pixels - track.Size().x, 0};
  track.SetSize(track.Size() + growth);
  if (&fill != &track) {
    fill.SetSize(fill.Size() + growth);
    // Makes the fill's left or bottom edge move as the track's does: for a growth of 100, with
    // pivot 0 in the fill and 0.5 in the track, the fill goes back by 50.
    fill.SetLocalPosition(fill.LocalPosition() + growth * (fill.Pivot() - track.Pivot()));
  }
  Show();
}

void ProgressBar::Bind(Binder& bind) {
  bind.Ref("fill", foreground);
  bind.OptionalRef("thumb", thumb);
  if (bind.Value("value", value)) value = Clamp01(value);
  bind.Value("steps", steps);
  bind.Event("change", onChange);
}

void ProgressBar::Show() {
  if (!foreground) return;
  foreground->SetFillAmount(Value());
  if (!thumb) return;
  const Object& fill = foreground->Owner();
  const Rect box = fill.LocalRect();
  const Vec2 share = IsVertical() ? Vec2{0.5f, ShareAt(Value())} : Vec2{ShareAt(Value()), 0.5f};
  thumb->SetLocalPosition(fill.LocalPosition() + box.min + box.Size() * share);
}

float ProgressBar::ShareAt(float amount) const {
  const Sprite::Fill fill = foreground->FillDirection();
  // A fill towards the left at 0.25 has its edge at 0.75 from the left.
  return fill == Sprite::Fill::Left || fill == Sprite::Fill::Down ? 1 - amount : amount;
}

}  // namespace cw

/*
 * Turns pointer events into signals and a sinking scale. `OnPointer` keeps two flags apart:
 * `sinking`, which ends when the finger slides off, and `pressed`, which lasts until the release.
 * `OnUpdate` moves the depression and counts down to the next repeat, while `ShowState` hands the
 * usable state to the collider and the sprite.
 */
#include "engine/widgets/button.h"

#include <algorithm>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/scene/collider.h"
#include "engine/scene/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(Button);
CW_ELEMENT(button, "Sprite Collider Button");
CW_ELEMENT(tap, "Collider Button");

namespace {

constexpr float kSinkSeconds = 0.06f;
constexpr float kRiseSeconds = 0.12f;

struct SharedSignals {
  Signal<Button&> anyPressed;
};

}  // namespace

Signal<Button&>& Button::AnyPressed() { return PerRun<SharedSignals>().anyPressed; }

Sprite* Button::Face() const { return Owner().Get<Sprite>(); }

std::string_view Button::NormalSprite() const {
  const Sprite* face = Face();
  return face != nullptr ? face->PictureName() : std::string_view();
}

void Button::SetNormalSprite(std::string_view name) {
  if (Sprite* face = Face()) face->SetPicture(name);
}

void Button::SetTappable(bool value) {
  tappable = value;
  ShowState(IsLive());
}

void Button::Bind(Binder& bind) {
  bind.Event("click", onClick);
  bind.Event("press", onPress);
  bind.Event("release", onRelease);
  bind.Event("drag-out", onDragOut);
  bind.Event("repeat", onRepeat);
  bind.Event("hover", onHover);
  bind.Event("hover-out", onHoverOut);
  bind.Value("pressed-scale", pressedScale);
  bind.Value("tappable", tappable);
  bind.Value("greys", greys);
  bind.Value("silent", silent);
}

void Button::OnCreate() { ShowState(IsEnabled()); }

void Button::OnEnable() { ShowState(true); }

void Button::OnDisable() {
  LetGo();
  SetDepression(0);
  ShowState(false);
}

void Button::ShowState(bool usable) {
  if (auto* collider = Owner().Get<Collider>()) collider->SetEnabled(usable && tappable);
  if (Sprite* face = Face(); face != nullptr && greys) face->SetGrey(!usable);
}

void Button::OnPointer(const PointerEvent& event) {
  using Type = PointerEvent::Type;
  switch (event.type) {
    case Type::Press:
      return Press();
    case Type::DragOut:
      LetGo();
      return onDragOut.Emit();
    case Type::Release:
      LetGo();
      // `DragOut` leaves `pressed` set, so a press that slid off still gets its one `onRelease`,
      // and a release without a press emits nothing.
      if (std::exchange(pressed, false)) onRelease.Emit();
      return;
    case Type::Click:
      return onClick.Emit();
    case Type::HoverIn:
      return onHover.Emit();
    case Type::HoverOut:
      return onHoverOut.Emit();
    default:
      return;
  }
}

void Button::Press() {
  pressed = true;
  sinking = true;
  // Set before the signals, so that a listener to either can call `StopRepeat` and have it hold.
  untilRepeat = kRepeatDelay;
  if (!silent) AnyPressed().Emit(*this);
  onPress.Emit();
}

void Button::LetGo() {
  sinking = false;
  StopRepeat();
}

void Button::OnUpdate() {
  if (sinking || depression > 0) {
    // A frame of 0.03 s sinks by 0.03 / 0.06 = 0.5, but rises by 0.03 / 0.12 = 0.25.
    SetDepression(depression + Time::RealDelta() / (sinking ? kSinkSeconds : -kRiseSeconds));
  }
  if (!untilRepeat) return;
  *untilRepeat -= Time::Delta();
  if (*untilRepeat >= 0) return;
  // Started afresh rather than added to, so a long frame gives one repeat; and before the signal,
  // so that a listener may stop it.
  untilRepeat = kRepeatInterval;
  onRepeat.Emit();
}

// `sunkScale` is empty at first and so differs from any scale, which makes the first call take the
// object's scale as `restScale`.
void Button::SetDepression(float value) {
  // A scale that is not the one set here comes from a tween or the game, and is the new rest.
  if (sunkScale != Owner().LocalScale()) restScale = Owner().LocalScale();
  depression = Clamp01(value);
  // Counted from `restScale` each time, so that frames do not compound: at depression 0.5 and
  // `pressedScale` 0.93 the factor is 0.965.
  sunkScale = restScale * Lerp(1, pressedScale, depression);
  Owner().SetLocalScale(*sunkScale);
}

}  // namespace cw

#pragma once

#include <optional>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class Sprite;

/// Makes the object's collider a button, which sinks while it is pressed.
///
/// A tap is `onPress`, `onRelease`, `onClick`; one that slides off, or turns into a scroll, is
/// `onPress`, `onDragOut`, `onRelease`. After `SetEnabled(false)` the button is grey and lets taps
/// through to what lies behind it.
class Button : public Component {
 public:
  static constexpr float kRepeatDelay = 0.3f;
  static constexpr float kRepeatInterval = 0.1f;

  /// Emitted for every button that is pressed, unless its template says `silent`.
  static Signal<Button&>& AnyPressed();

  /// The sprite on the button's own object, if there is one.
  Sprite* Face() const;
  std::string_view NormalSprite() const;
  void SetNormalSprite(std::string_view name);

  /// Switches the tap area alone; the look stays.
  void SetTappable(bool value);
  bool IsTappable() const { return tappable && IsLive(); }
  bool IsPressed() const { return pressed; }
  /// No more `onRepeat` until the next press.
  void StopRepeat() { untilRepeat.reset(); }

  void Bind(Binder& bind) override;
  void OnPointer(const PointerEvent& event) override;

  Signal<> onPress;
  Signal<> onDragOut;
  Signal<> onRelease;
  Signal<> onClick;
  /// While the button is held: after `kRepeatDelay`, then every `kRepeatInterval`.
  Signal<> onRepeat;
  /// The mouse came over the button, and left it.
  Signal<> onHover;
  Signal<> onHoverOut;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  void Press();
  void LetGo();
  void ShowState(bool usable);
  void SetDepression(float value);

  bool tappable = true;
  bool greys = true;
  bool silent = false;
  bool pressed = false;
  bool sinking = false;
  std::optional<float> untilRepeat;
  float pressedScale = 0.93f;
  /// From 0 at rest to 1 fully sunk.
  float depression = 0;
  Vec2 restScale;
  std::optional<Vec2> sunkScale;
};

}  // namespace cw

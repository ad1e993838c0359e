#pragma once

#include "engine/base/geometry.h"
#include "engine/base/screen.h"
#include "engine/scene/component.h"

namespace cw {

/// Makes a subtree part of the UI: drawn over the floor, laid out in design pixels around the
/// centre of the screen, which it covers. The UI's camera never moves, and one of its world units
/// is half the design screen's height.
class UIRoot : public Component {
 public:
  static constexpr float kPixelsPerUnit = Screen::kDesignSize.y / 2;

  /// A new, empty root.
  static Object& Create(std::string name = "UI");

  static Affine ToScreen() {
    return {{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, Screen::Current().Size() / 2};
  }
  static Vec2 WorldToScreen(Vec2 point) { return ToScreen().Apply(point); }
  static Vec2 ScreenToWorld(Vec2 point) { return ToScreen().Inverse().Apply(point); }
  /// The UI world position that lies over a floor position.
  static Vec2 FromFloor(Vec2 floorPosition);
  /// The floor position that lies under a UI world position.
  static Vec2 ToFloor(Vec2 uiPosition);

 private:
  friend class TemplateBuilder;

  static void Claim(Object& object);
  void OnCreate() override;
  /// Covers the screen again.
  void Refit();
};

}  // namespace cw

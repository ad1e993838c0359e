#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

/// Makes a subtree part of the UI: drawn over the floor, laid out in design pixels around the
/// centre of the screen. The UI's camera never moves, and one of its world units is half the
/// screen's height.
class UIRoot : public Component {
 public:
  static constexpr float kPixelsPerUnit = kScreenSize.y / 2;
  static constexpr Affine kToScreen{{kPixelsPerUnit, 0}, {0, kPixelsPerUnit}, kScreenSize / 2};

  /// A new, empty root.
  static Object& Create(std::string name = "UI");

  static Vec2 WorldToScreen(Vec2 point) { return kToScreen.Apply(point); }
  static Vec2 ScreenToWorld(Vec2 point) { return kToScreen.Inverse().Apply(point); }
  /// The UI world position that lies over a floor position.
  static Vec2 FromFloor(Vec2 floorPosition);

 private:
  friend class TemplateBuilder;

  static void Claim(Object& object);
  void OnCreate() override { Claim(Owner()); }
};

}  // namespace cw

#pragma once

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/screen.h"
#include "engine/scene/component.h"

namespace cw {

/// An orthographic view of the floor, centred on its object.
class Camera : public Component {
 public:
  /// The floor camera that was enabled last, or null.
  static Camera* Main();
  /// The floor's world units to screen points; 100 px a unit around the origin with no camera.
  static Affine MainToScreen();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float value) { orthographicSize = value; }
  /// The share of the screen that the view fills, from (0, 0) to (1, 1).
  const Rect& Viewport() const { return viewport; }
  void SetViewport(const Rect& value) { viewport = value; }
  Color BackgroundColor() const { return background; }
  void SetBackgroundColor(Color value) { background = value; }

  Affine ToScreen() const;
  Vec2 WorldToScreen(Vec2 point) const { return ToScreen().Apply(point); }
  Vec2 ScreenToWorld(Vec2 point) const { return ToScreen().Inverse().Apply(point); }

  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;

  float orthographicSize = Screen::kDesignSize.y / 200;
  Rect viewport{{0, 0}, {1, 1}};
  Color background = kBlack;
};

}  // namespace cw

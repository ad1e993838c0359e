/*
 * Maps floor world units to screen points through the camera enabled last, which a per-run handle
 * remembers.
 */
#include "engine/scene/camera.h"

#include "engine/base/per_run.h"
#include "engine/scene/scene.h"

namespace cw {
namespace {

struct MainCamera {
  Handle<Camera> camera;
};

}  // namespace

CW_COMPONENT(Camera);
CW_ELEMENT(camera, "Camera");

Camera* Camera::Main() { return PerRun<MainCamera>().camera.Get(); }

Affine Camera::MainToScreen() {
  constexpr float kZoom = Object::kPixelsPerFloorUnit;
  const Camera* camera = Main();
  if (camera != nullptr) return camera->ToScreen();
  return {{kZoom, 0}, {0, kZoom}, Screen::Current().Size() / 2};
}

Affine Camera::ToScreen() const {
  const Vec2 screen = Screen::Current().Size();
  // With a full viewport, a screen 640 high and an orthographicSize of 3.2, zoom is 640 * 1 / 6.4
  // = 100 points a unit.
  const float zoom = screen.y * viewport.Height() / (2 * orthographicSize);
  // The offset puts the owner's world position at the viewport's centre.
  return {{zoom, 0}, {0, zoom}, screen * viewport.Center() - Owner().WorldPosition() * zoom};
}

void Camera::Bind(Binder& bind) {
  bind.Value("ortho-size", orthographicSize);
  bind.Value("background", background);
}

void Camera::OnEnable() { PerRun<MainCamera>().camera = this; }

}  // namespace cw

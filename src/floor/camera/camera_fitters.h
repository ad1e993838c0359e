#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;

// Components that fit the camera of their object to the screen, each in its own way.

/// Keeps the shape of a design size, with bands at two sides. Reads `design-size`.
class CameraAspectComponents : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  Vec2 designSize{640, 1136};
};

/// Keeps a design width on a screen that is narrower than a ratio. Reads `design-width`,
/// `design-ratio` and `default-size`.
class CameraAspectComponents2 : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;

  float MaxDesignWidth = 640;
  Vec2 DesignRatio{9, 16};
  float DefaultOrthographicSize = 5;
};

/// Keeps showing so many pixels of the floor from top to bottom. Reads `screen-height`.
class FixedHeightCamera : public Component {
 public:
  void Bind(Binder& bind) override;

  float screenHeight = 720;

 private:
  void OnCreate() override { OnUpdate(); }
  void OnUpdate() override;
};

/// Has a camera show so many pixels of the floor from side to side. Reads `screen-width`.
class FixedWidthCamera : public Component {
 public:
  void Init(Camera& camera) const;

  void Bind(Binder& bind) override;

  float screenWidth = 600;
};

}  // namespace cw

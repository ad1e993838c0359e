#pragma once

#include <optional>
#include <span>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;
struct Touch;

/// Drags and zooms the camera of its object, within bounds. `CameraManager` steps it.
class DragCamera2D : public Component {
 public:
  static constexpr float kDefaultSensetive = 2;

  void InitBound(const Rect& value) { bounds = initialBounds = value; }
  void InitEvents(Action onCompleteZoomOut);
  float org_cameraMinY() const { return initialBounds.min.y; }
  /// The part of the floor that the camera shows.
  Rect View() const;

  /// Takes the movement of a lone finger, which the next `UpdateTranlation` applies.
  void PanControl(std::span<const Touch> touches);
  void SetTouchDeltaPos(Vec2 delta);
  void ResetSensetive() { Sensetive = kDefaultSensetive; }
  /// Follows the finger, and glides on for a moment after it.
  void UpdateTranlation(float dt);
  /// Advances a zoom move, and brings the view back within the bounds.
  void UpdateCamera(float dt);
  /// How far the floor slid across the view in this frame.
  Vec2 deltaCameraPos() const { return slide; }

  void Zoom(Vec2 targetPos, float targetOrtho, bool zoomIn);
  /// Returns to the full view, at the height where the last zoom began.
  void ResetZoom();
  bool isZooming() const { return zoom.has_value(); }
  /// Zooms by the pinch of exactly two fingers.
  void ZoomControl(std::span<const Touch> touches);

  Rect bounds = Rect::Around({}, {100, 100});
  /// The size of the full view.
  float maxZoom = 10;
  /// A finger must move more pixels than this in a frame to drag.
  float Sensetive = kDefaultSensetive;
  bool clampCamera = true;

 private:
  struct ZoomMove {
    Vec2 startPos;
    Vec2 targetPos;
    float startOrtho = 0;
    float targetOrtho = 0;
    bool zoomIn = false;
    float moveTime = 0;
  };

  void OnCreate() override;
  void AdvanceZoom(float dt);
  void SetSize(float orthoSize);
  void Clamp();

  Handle<Camera> cam;
  Rect initialBounds = bounds;
  Vec2 touchDeltaPosition;
  float panSpeed = 0;
  Vec2 prevCameraPos;
  Vec2 slide;
  std::optional<ZoomMove> zoom;
  float returnY = 0;
  Action onEventCompleteZoomOut;
};

}  // namespace cw

#pragma once

#include <optional>
#include <span>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;
class DragCamera2D;
struct Touch;

/// Runs the floor's camera, on whose object it sits. Each frame it moves the view, has the widgets
/// follow, and passes on the touches that the UI did not take.
class CameraManager : public Component {
 public:
  Camera& camera() const { return *floorCamera; }
  Object& myTrans() const { return Owner(); }
  float orthographicSize() const;

  /// The part of the floor that the view can be dragged over.
  float BoundMinX() const;
  float BoundMaxX() const;
  float BoundMinY() const;
  float BoundMaxY() const;

  /// How far the floor has been pulled up from where the view rests, in floor units; below 0 when
  /// it has been pulled down.
  float DraggedFromRest() const;

  /// Applies a size, and lays the bounds around the view as it then stands.
  void ResetCameraSetting(float orthoSize);
  /// Lowers the bottom bound, if it takes that to reach so many rails.
  void ResetCameraBound(int count);

  void InitEvents(Action onStartZoomIn, Action onCompleteZoomOut);
  void ZoomIn(const Object& target);
  void ZoomIn(Vec2 targetPos, float targetOrtho);
  void ZoomOut();
  /// Flings the floor, as a finger would that moved by so many pixels in its last frame.
  void SetDragPos(Vec2 pos);
  void SetSensetive(float sense);
  void ResetSensetive();

  bool IsPanForPlayerScroll = true;
  /// Each frame, once the camera has moved.
  Signal<> OnEventUIs;
  /// Each frame in which no finger is on the UI, even with no touch at all.
  Signal<std::span<const Touch>> OnEventTouch;
  /// When the screen has changed shape, and the view and its bounds with it.
  Signal<> OnEventFitted;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  /// The scene's size, made taller or shorter so that the view keeps the design screen's width.
  float FittedSize() const;
  /// Where the view of this size stands at rest: the top of what shows below the notch is the top
  /// of the scene's own view, whatever the screen.
  float RestY(float size) const;
  /// Fits the view to the screen again, keeping the top edge of the view where it was.
  void Refit();

  Handle<Camera> floorCamera;
  Handle<DragCamera2D> dragCamera2D;
  Action onEventStartZoomIn;
  /// The size that the scene gave the camera.
  float orgOrthoSize = 1;
  /// The height of the view at rest, as last fitted.
  float restY = 0;
  /// As last given to `ResetCameraBound`.
  std::optional<int> factoryCount;
};

}  // namespace cw

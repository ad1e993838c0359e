/*
 * Owns the floor's camera: it fits the view to the screen, sets how far it can be dragged, and
 * passes touches and zooms on to a DragCamera2D. OnCreate and Refit both compute a size and a
 * resting height, place the camera there and then lay the bounds around that view. OnUpdate steps
 * the camera first, then the interface, and handles touches last.
 */
#include "floor/camera/camera_manager.h"

#include <algorithm>
#include <utility>

#include "engine/base/screen.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "floor/camera/drag_camera_2d.h"
#include "floor/input_helper.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "ui/controls/ui_safe_area_offset_controller.h"

namespace cw {
namespace {

// In floor units.
constexpr float kReachAbove = 3;
constexpr float kReachBelow = 25;
constexpr float kRailDepth = 3;
constexpr float kCloseUpSize = 4;
constexpr Vec2 kCloseUpOffset{0, 1.5f};
/// The design screen's width over its height.
constexpr float kDesignScreenRatio = 0.5622189f;

}  // namespace

CW_COMPONENT(CameraManager);

void CameraManager::OnCreate() {
  floorCamera = &Owner().GetOrAdd<Camera>();
  dragCamera2D = &Owner().Add<DragCamera2D>();
  // Has to be read before ResetCameraSetting overwrites the camera's size, since later fits scale
  // from this original value.
  orgOrthoSize = orthographicSize();
  restY = RestY(FittedSize());
  // The camera must be at rest before the bounds are set, because they are measured from its
  // current view.
  Owner().SetWorldPosition({0, restY});
  ResetCameraSetting(FittedSize());
  Screen::Current().resized.Connect(this, &CameraManager::Refit);
}

float CameraManager::FittedSize() const {
  const Vec2 pixels = Screen::Current().Pixels();
  // Keeps the visible width of the design screen: a 1080 by 2400 screen has a ratio of 0.45, so an
  // original size of 5 becomes about 6.25.
  return orgOrthoSize * (kDesignScreenRatio / (pixels.x / pixels.y));
}

float CameraManager::RestY(float size) const {
  // The HUD's top rows move down by the notch; the floor's top moves down with them.
  const float pixelHeight = Screen::Current().Pixels().y;
  // Keeps the top edge of the view in place as the size changes: from 5 to 6.25 the centre rests
  // at -1.25 and the top stays at 5. A notch of 120 pixels on a height of 2400 then raises the
  // view by 0.625.
  return orgOrthoSize - size +
         2 * size * UISafeAreaOffsetController::TopInsetPixels() / pixelHeight;
}

void CameraManager::Refit() {
  // The bounds are laid around the view at rest; a view dragged away keeps its place from there.
  const Vec2 dragged = Owner().WorldPosition() - Vec2{0, restY};
  const float fitted = FittedSize();
  restY = RestY(fitted);
  Owner().SetWorldPosition({0, restY});
  ResetCameraSetting(fitted);
  // ResetCameraSetting lays the bounds afresh from the view alone, so the depth for the factory
  // lines has to be applied again, if a count was ever given.
  if (factoryCount) ResetCameraBound(*factoryCount);
  Owner().SetWorldPosition(dragged + Vec2{0, restY});
  OnEventFitted.Emit();
}

void CameraManager::OnUpdate() {
  // Not the stage's clock: a paused floor can still be scrolled.
  const float dt = Time::Delta();
  dragCamera2D->UpdateTranlation(dt);
  dragCamera2D->UpdateCamera(dt);
  OnEventUIs.Emit();
  if (MainUI* main = TycoonFacade::mainUI()) main->UpdateUI(dt, floorCamera.Get());

  const std::span<const Touch> touches = InputHelper::GetTouches();
  // Touches over the interface reach neither the scrolling nor the listeners. An empty list does
  // go on, so both can tell that no finger is down.
  if (!touches.empty() && PointerRouter::Current().IsOverUI()) return;
  if (IsPanForPlayerScroll) dragCamera2D->PanControl(touches);
  OnEventTouch.Emit(touches);
}

// Positive when the view has moved down from its rest, negative when it has moved up.
float CameraManager::DraggedFromRest() const { return restY - Owner().WorldPosition().y; }

float CameraManager::orthographicSize() const { return floorCamera->OrthographicSize(); }

float CameraManager::BoundMinX() const { return dragCamera2D->bounds.min.x; }

float CameraManager::BoundMaxX() const { return dragCamera2D->bounds.max.x; }

float CameraManager::BoundMinY() const { return dragCamera2D->bounds.min.y; }

float CameraManager::BoundMaxY() const { return dragCamera2D->bounds.max.y; }

void CameraManager::ResetCameraSetting(float orthoSize) {
  floorCamera->SetOrthographicSize(orthoSize);
  dragCamera2D->maxZoom = orthoSize;
  const Rect view = dragCamera2D->View();
  // The bounds hold the whole resting view plus 25 units below and 3 above.
  dragCamera2D->InitBound({view.min - Vec2{0, kReachBelow}, view.max + Vec2{0, kReachAbove}});
}

void CameraManager::ResetCameraBound(int count) {
  factoryCount = count;
  const float lowest = -kRailDepth * static_cast<float>(count + 1);
  // Ten lines reach down to -33, one line's depth beyond the last. The lower of the two values is
  // used, so a small count never shortens the original reach.
  dragCamera2D->bounds.min.y = std::min(dragCamera2D->org_cameraMinY(), lowest);
}

void CameraManager::InitEvents(Action onStartZoomIn, Action onCompleteZoomOut) {
  // The start of a zoom in is reported from ZoomIn here, while the end of a zoom out is left to
  // the drag camera.
  onEventStartZoomIn = std::move(onStartZoomIn);
  dragCamera2D->InitEvents(std::move(onCompleteZoomOut));
}

void CameraManager::ZoomIn(const Object& target) {
  // Aims 1.5 units above the target's position.
  ZoomIn(target.WorldPosition() + kCloseUpOffset, kCloseUpSize);
}

void CameraManager::ZoomIn(Vec2 targetPos, float targetOrtho) {
  dragCamera2D->Zoom(targetPos, targetOrtho, /*zoomIn=*/true);
  if (onEventStartZoomIn) onEventStartZoomIn();
}

void CameraManager::ZoomOut() { dragCamera2D->ResetZoom(); }

void CameraManager::SetDragPos(Vec2 pos) { dragCamera2D->SetTouchDeltaPos(pos); }

void CameraManager::SetSensetive(float sense) { dragCamera2D->Sensetive = sense; }

void CameraManager::ResetSensetive() { dragCamera2D->ResetSensetive(); }

}  // namespace cw

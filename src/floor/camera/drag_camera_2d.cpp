#include "floor/camera/drag_camera_2d.h"

#include <algorithm>
#include <utility>

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/object.h"

namespace cw {
namespace {

/// Times the frame's length, this is one pixel in floor units: the floor keeps to the finger. It
/// runs down by the second, so it is also the length of the glide.
constexpr float kStartPanSpeed = 0.3f;
constexpr float kZoomSeconds = 0.4f;
constexpr float kMinZoom = 0.5f;
constexpr float kPinchSpeed = 0.5f;

/// The shift that brings a span within limits. If it is too long for them, the low end wins.
float ShiftInto(float low, float high, float lowLimit, float highLimit) {
  return std::max(std::min(0.f, highLimit - high), lowLimit - low);
}

}  // namespace

void DragCamera2D::OnCreate() { cam = &Owner().GetOrAdd<Camera>(); }

void DragCamera2D::InitEvents(Action onCompleteZoomOut) {
  onEventCompleteZoomOut = std::move(onCompleteZoomOut);
}

Rect DragCamera2D::View() const {
  const Vec2 pixels = Screen::Current().Size() * cam->Viewport().Size();
  return Rect::Around(Owner().WorldPosition(), pixels * (2 * cam->OrthographicSize() / pixels.y));
}

void DragCamera2D::PanControl(std::span<const Touch> touches) {
  if (touches.size() == 1 && touches[0].phase == TouchPhase::Moved) {
    SetTouchDeltaPos(touches[0].delta);
  }
}

void DragCamera2D::SetTouchDeltaPos(Vec2 delta) {
  panSpeed = kStartPanSpeed;
  touchDeltaPosition = delta;
}

void DragCamera2D::UpdateTranlation(float dt) {
  prevCameraPos = Owner().WorldPosition();
  if (panSpeed <= 0 || touchDeltaPosition.Length() <= Sensetive) return;
  Owner().SetWorldPosition(prevCameraPos - touchDeltaPosition * (panSpeed * dt));
  panSpeed = std::max(0.f, panSpeed - dt);
}

void DragCamera2D::UpdateCamera(float dt) {
  if (zoom) AdvanceZoom(dt);
  if (clampCamera) Clamp();
  slide = prevCameraPos - Owner().WorldPosition();
}

void DragCamera2D::Clamp() {
  const Rect view = View();
  const Vec2 shift{ShiftInto(view.min.x, view.max.x, bounds.min.x, bounds.max.x),
                   ShiftInto(view.min.y, view.max.y, bounds.min.y, bounds.max.y)};
  Owner().SetWorldPosition(Owner().WorldPosition() + shift);
}

void DragCamera2D::Zoom(Vec2 targetPos, float targetOrtho, bool zoomIn) {
  const Vec2 position = Owner().WorldPosition();
  returnY = position.y;
  zoom = ZoomMove{position, targetPos, cam->OrthographicSize(), targetOrtho, zoomIn};
}

void DragCamera2D::ResetZoom() { Zoom({0, returnY}, maxZoom, /*zoomIn=*/false); }

void DragCamera2D::AdvanceZoom(float dt) {
  zoom->moveTime += dt;
  const ZoomMove move = *zoom;
  const float ratio = Clamp01(move.moveTime / kZoomSeconds);
  Owner().SetWorldPosition(Lerp(move.startPos, move.targetPos, ratio));
  if (ratio < 1) return SetSize(Lerp(move.startOrtho, move.targetOrtho, ratio));

  SetSize(move.targetOrtho);
  zoom.reset();
  if (!move.zoomIn && onEventCompleteZoomOut) onEventCompleteZoomOut();
}

void DragCamera2D::ZoomControl(std::span<const Touch> touches) {
  if (touches.size() != 2) return;
  const Vec2 span = touches[0].position - touches[1].position;
  const Vec2 spanBefore = span - (touches[0].delta - touches[1].delta);
  const float closing = (spanBefore.Length() - span.Length()) / Object::kPixelsPerFloorUnit;
  SetSize(std::min(std::max(cam->OrthographicSize() + closing * kPinchSpeed, kMinZoom), maxZoom));
}

void DragCamera2D::SetSize(float orthoSize) {
  cam->SetOrthographicSize(orthoSize);
  // A close-up may centre on something at the very edge of the floor.
  const float widening = orthoSize == maxZoom ? 1 : 2;
  bounds.min.x = initialBounds.min.x * widening;
  bounds.max.x = initialBounds.max.x * widening;
}

}  // namespace cw

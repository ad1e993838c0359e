/*
 * Fits cameras to the screen's shape, by cutting the viewport or by setting the orthographic size.
 * The two aspect components do so once, on creation, FixedHeightCamera repeats it on each update,
 * and FixedWidthCamera waits for a call to Init.
 */
#include "floor/camera/camera_fitters.h"

#include <algorithm>
#include <cmath>

#include "engine/base/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace cw {
namespace {

constexpr Color kNarrowScreenBackground{0, 0, 0, 0.1f};

Vec2 ToHundredths(Vec2 value) {
  return Vec2{std::nearbyint(value.x * 100), std::nearbyint(value.y * 100)} / 100;
}

// An orthographic size is half the view's height, hence the 2.
float SizeShowing(float pixelHeight) { return pixelHeight / (2 * Object::kPixelsPerFloorUnit); }

/// Height over width, in pixels.
float ScreenTallness() {
  const Vec2 pixels = Screen::Current().Pixels();
  return pixels.y / pixels.x;
}

}  // namespace

CW_COMPONENT(CameraAspectComponents);
CW_COMPONENT(CameraAspectComponents2);
CW_COMPONENT(FixedHeightCamera);
CW_COMPONENT(FixedWidthCamera);

void CameraAspectComponents::Bind(Binder& bind) { bind.Value("design-size", designSize); }

void CameraAspectComponents::OnCreate() {
  const float screenTallness = ScreenTallness();
  const float tallness = designSize.y / designSize.x;
  // A 1080 by 2400 screen against the 640 by 1136 design gives shares of 1 and 0.80, so the
  // viewport runs from 0.10 to 0.90 in height with bands above and below. A wider screen gets its
  // bands at the sides.
  const Vec2 share{std::min(1.f, screenTallness / tallness),
                   std::min(1.f, tallness / screenTallness)};
  const Vec2 corner = ToHundredths((Vec2{1, 1} - share) / 2);
  Owner().GetOrAdd<Camera>().SetViewport({corner, corner + ToHundredths(share)});
}

void CameraAspectComponents2::Bind(Binder& bind) {
  bind.Value("design-width", MaxDesignWidth);
  bind.Value("design-ratio", DesignRatio);
  bind.Value("default-size", DefaultOrthographicSize);
}

void CameraAspectComponents2::OnCreate() {
  Camera& camera = Owner().GetOrAdd<Camera>();
  const float screenTallness = ScreenTallness();
  const bool isNarrow = screenTallness > DesignRatio.y / DesignRatio.x;
  // Width is height over tallness, so this size keeps the design width: at a tallness of 2, a
  // width of 6 gives size 6, a view 12 high and 6 wide.
  camera.SetOrthographicSize(isNarrow ? screenTallness * MaxDesignWidth / 2
                                      : DefaultOrthographicSize);
  if (isNarrow) camera.SetBackgroundColor(kNarrowScreenBackground);
}

void FixedHeightCamera::Bind(Binder& bind) { bind.Value("screen-height", screenHeight); }

void FixedHeightCamera::OnUpdate() {
  Owner().GetOrAdd<Camera>().SetOrthographicSize(SizeShowing(screenHeight));
}

void FixedWidthCamera::Bind(Binder& bind) { bind.Value("screen-width", screenWidth); }

void FixedWidthCamera::Init(Camera& camera) const {
  // Turns the width into the height that goes with it: 600 pixels at a tallness of 2 need 1200.
  camera.SetOrthographicSize(SizeShowing(screenWidth * ScreenTallness()));
}

}  // namespace cw

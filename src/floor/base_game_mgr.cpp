/*
 * Supplies the floor's clock and finds the main camera with its control. A time ratio of 0 stops
 * the two scaled deltas, while `time` and `pureDeltaTime` run on.
 */
#include "floor/base_game_mgr.h"

#include "engine/scene/camera.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/object.h"
#include "floor/camera/camera_manager.h"

namespace cw {

float BaseGameMgr::time() const { return static_cast<float>(Time::Now()); }
float BaseGameMgr::pureDeltaTime() const { return Time::Delta(); }
float BaseGameMgr::fixedDeltaTime() const { return Time::kFixedStep * timeRatio(); }
float BaseGameMgr::deltaTime() const { return Time::Delta() * timeRatio(); }

void BaseGameMgr::Init() {
  if (!mainCamera) mainCamera = Camera::Main();
  if (mainCamera) cameraControl = mainCamera->Owner().Get<CameraManager>();
}

}  // namespace cw

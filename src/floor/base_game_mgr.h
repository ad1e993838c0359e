#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Camera;
class CameraManager;

/// The base of a scene's manager: its camera, and the clock that the floor runs on.
class BaseGameMgr : public Component {
 public:
  virtual float time() const;
  virtual float pureDeltaTime() const;
  /// These two are scaled by the time ratio.
  virtual float fixedDeltaTime() const;
  virtual float deltaTime() const;
  virtual float timeRatio() const { return mTimeRatio; }
  virtual void SetTimeRatio(float value) { mTimeRatio = value; }
  void Pause() { mTimeRatio = 0; }

  virtual void Init();
  virtual bool is_loading() const { return false; }
  /// Runs before the scene is replaced.
  virtual void ClearStage() {}

  /// Both are null before `Init`, and in a scene without them.
  Camera* MainCamera() const { return mainCamera.Get(); }
  CameraManager* cameraManager() const { return cameraControl.Get(); }

 private:
  Handle<Camera> mainCamera;
  Handle<CameraManager> cameraControl;
  float mTimeRatio = 1;
};

}  // namespace cw

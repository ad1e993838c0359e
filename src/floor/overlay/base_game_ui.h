#pragma once

#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class CameraManager;

/// The base of the layer of widgets that stand over points of a floor.
class BaseGameUI : public Component {
 public:
  /// After the floor was built.
  virtual void Init();
  /// Moves the widgets over their floor objects. It does nothing before `Init`.
  void UpdateUIs(float dt);

 private:
  virtual void UpdateUIPositions(float /*dt*/) {}

  Handle<CameraManager> cachedCM;
};

}  // namespace cw

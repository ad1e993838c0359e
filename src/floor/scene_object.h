#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class BaseGameMgr;

/// The base of what lives on the floor, and so on the stage's clock.
class SceneObject : public Component {
 public:
  /// The current stage's manager, or null.
  static BaseGameMgr* scene();

  virtual Vec2 pos() const;
  virtual float gameTime() const;
  /// These two take the ratio twice: at half speed they are a quarter of the frame.
  virtual float deltaTime() const;
  virtual float fixedDeltaTime() const;
  /// 0 while the stage is paused; 1 without a stage.
  virtual float timeRatio() const;

  /// The object's first enabled collider that makes contacts, or null.
  Collider* trigger_collider() const;
};

}  // namespace cw

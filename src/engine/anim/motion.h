#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

/// One-off motions started from code, in scaled time. Unlike tweens, any number run side by side
/// on an object and they can move any value. They rest while it is inactive, and end with it.
class Motion : public Component {
 public:
  /// Calls `apply` in every frame with the eased progress, the last time with exactly 1.
  static void Run(Object& object, float seconds, Ease ease, std::function<void(float)> apply,
                  Action onComplete = {});
  static void ScaleTo(Object& object, float seconds, Vec2 scale, Ease ease, Action onComplete = {});
  /// To a local position.
  static void MoveTo(Object& object, float seconds, Vec2 position, Ease ease,
                     Action onComplete = {});
  /// Leaves every value where it is, and calls no completion.
  static void StopAll(Object& object);

 private:
  struct Running;

  void OnUpdate() override;

  std::vector<std::shared_ptr<Running>> motions;
};

}  // namespace cw

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/anim/rig.h"
#include "engine/scene/component.h"

namespace cw {

/// How the game drives the rig on the same object: `<rig component="AnimationPlayer" .../>`.
/// Without a rig every call does nothing. There is one track, whatever `trackIndex` says.
class AnimationPlayer : public Component {
 public:
  Rig* GetRig() const;

  /// Also undoes `StopAnimation`, but not `SetTimeScale(0)`.
  void SetAnimation(int trackIndex, std::string_view animationName, bool loop);
  void AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
  void StopAnimation(int trackIndex);
  std::string GetCurrentAnimationName() const;

  /// Each adds a listener, given as to `Signal::Connect`. It hears the name of the event, or of
  /// the completed animation.
  template <class... Listener>
  void SetAnimationHandleEventCallback(Listener&&... listener) {
    if (Rig* rig = GetRig()) rig->eventRaised.Connect(std::forward<Listener>(listener)...);
  }
  template <class... Listener>
  void SetAnimationCompleteCallback(Listener&&... listener) {
    if (Rig* rig = GetRig()) rig->completed.Connect(std::forward<Listener>(listener)...);
  }

  void SetTimeScale(float ratio);
  void SetSortingOrder(int order);
  void SetColor(Color color);
  /// An empty name changes nothing.
  void SetSkin(std::string_view strSkinName);
  /// Where the bone is now, in design pixels from the rig's origin.
  std::optional<Vec2> GetBone(std::string_view boneName) const;
};

}  // namespace cw

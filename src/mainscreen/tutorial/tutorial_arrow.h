#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "mainscreen/tutorial/arrow_pos_type.h"

namespace cw {

class Camera;

/// An arrow that bobs towards a widget, or towards an object of the floor. Ask `MainUI` for one.
class TutorialArrow : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/Tutorial/TutorialArrow";
  /// The distance from the target, and the travel of the bob.
  static constexpr float posOffset = 70;

  /// Becomes a child of the widget. With a time of 0 the arrow stays until it is removed.
  void Init(Object& parent, ARROWPOSTYPE posType, Vec2 offset, float autoDestroyedTime);
  /// Stays in the UI, and follows the floor object while the camera pans.
  void Init(Object& target, Camera& camera, ARROWPOSTYPE posType, Vec2 offset,
            float autoDestroyedTime);
  void UpdatePosType(ARROWPOSTYPE posType, Vec2 offset);
  /// Hands the arrow back. It will be reused, so let go of it.
  void DestroyArrow();

  /// What the arrow points at; null while it is idle.
  Object* Target() const;

  void Bind(Binder& bind) override;

  Signal<> onEventDestroy;

 private:
  void OnLateUpdate() override;
  void Begin(Object& target, ARROWPOSTYPE posType, Vec2 offset, float autoDestroyedTime);
  void Follow();

  Handle<Object> SpriteArrow;
  Vec2 adjustPos;
  Handle<Object> targetTrans;
  Handle<Camera> ingameCamera;
};

}  // namespace cw

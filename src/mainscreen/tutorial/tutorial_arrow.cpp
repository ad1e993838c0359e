/*
 * Places a reusable arrow beside a target and gives it back through onEventDestroy. Both Init
 * overloads go through Begin; one then places the arrow once as a child of the target, the other
 * has Follow move it in each late update. The second leaves the parent alone, so the arrow must
 * already be in the UI.
 */
#include "mainscreen/tutorial/tutorial_arrow.h"

#include <array>

#include "engine/anim/tweens.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"

namespace cw {
namespace {

// A positive turn is counterclockwise: an arrow on the left turns by 90, from down to right.
struct Side {
  /// From the target to the arrow.
  Vec2 direction;
  /// Unturned, the picture points down.
  float turn;
};

/// Indexed by `ARROWPOSTYPE`.
constexpr std::array<Side, 4> kSides{{{{-1, 0}, 90}, {{1, 0}, -90}, {{0, 1}, 0}, {{0, -1}, 180}}};

}  // namespace

CW_COMPONENT(TutorialArrow);

void TutorialArrow::Bind(Binder& bind) { bind.Ref("SpriteArrow", SpriteArrow); }

void TutorialArrow::Init(Object& parent, ARROWPOSTYPE posType, Vec2 offset,
                         float autoDestroyedTime) {
  Owner().SetParent(&parent);
  // An earlier use may have left a camera, and OnLateUpdate would then go on calling Follow.
  ingameCamera = nullptr;
  Begin(parent, posType, offset, autoDestroyedTime);
  Owner().SetLocalPosition(adjustPos);
}

void TutorialArrow::Init(Object& target, Camera& camera, ARROWPOSTYPE posType, Vec2 offset,
                         float autoDestroyedTime) {
  ingameCamera = &camera;
  Begin(target, posType, offset, autoDestroyedTime);
  Follow();
}

void TutorialArrow::UpdatePosType(ARROWPOSTYPE posType, Vec2 offset) {
  const Side& side = kSides.at(static_cast<std::size_t>(posType));
  // TOP with an offset of {0, 30} gives {0, 1} * 70 + {0, 30} = {0, 100}.
  adjustPos = side.direction * posOffset + offset;
  SpriteArrow->SetRotation(side.turn);
}

void TutorialArrow::DestroyArrow() {
  // A second call ends here, so the arrow is not returned to its pool twice.
  if (!Owner().IsActiveSelf()) return;
  Owner().SetActive(false);
  targetTrans = nullptr;
  onEventDestroy.Emit();
}

Object* TutorialArrow::Target() const { return targetTrans.Get(); }

void TutorialArrow::Begin(Object& target, ARROWPOSTYPE posType, Vec2 offset,
                          float autoDestroyedTime) {
  targetTrans = &target;
  Owner().SetLocalScale(1);
  Owner().SetActive(true);
  UpdatePosType(posType, offset);
  SpriteArrow->GetInChildren<PositionTween>()->Restart();
  if (autoDestroyedTime > 0) After(autoDestroyedTime, [this] { DestroyArrow(); });
}

void TutorialArrow::OnLateUpdate() {
  if (!targetTrans) return DestroyArrow();
  if (ingameCamera) Follow();
}

void TutorialArrow::Follow() {
  const Vec2 onScreen = ingameCamera->WorldToScreen(targetTrans->WorldPosition());
  // The offset is added in screen units, after the camera's part is done, so the camera's zoom
  // does not scale it.
  Owner().SetWorldPosition(UIRoot::ScreenToWorld(onScreen + adjustPos));
}

}  // namespace cw

/*
 * Forwards animation calls to the `Rig` on the same object. The rig is looked up on each call and
 * no playback state is kept here, so calls made while there is no rig are lost, not replayed
 * later.
 */
#include "ui/animation_player.h"

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(AnimationPlayer);

Rig* AnimationPlayer::GetRig() const { return Owner().Get<Rig>(); }

void AnimationPlayer::SetAnimation(int /*trackIndex*/, std::string_view animationName, bool loop) {
  Rig* rig = GetRig();
  if (rig == nullptr) return;
  rig->Clear();
  // `StopAnimation` leaves the speed at 0, so it has to return to 1 or the new clip would stand
  // still.
  rig->SetSpeed(1);
  rig->Play(animationName, loop);
}

void AnimationPlayer::AddAnimation(int /*trackIndex*/, std::string_view animationName, bool loop,
                                   float delay) {
  if (Rig* rig = GetRig()) rig->Queue(animationName, loop, delay);
}

void AnimationPlayer::StopAnimation(int /*trackIndex*/) {
  Rig* rig = GetRig();
  if (rig == nullptr) return;
  rig->Clear();
  // Stopping goes through the speed and leaves the time scale alone, so a ratio from
  // `SetTimeScale` still holds for the next animation.
  rig->SetSpeed(0);
}

std::string AnimationPlayer::GetCurrentAnimationName() const {
  return GetRig() != nullptr ? GetRig()->CurrentClip() : "";
}

void AnimationPlayer::SetTimeScale(float ratio) {
  if (Rig* rig = GetRig()) rig->SetTimeScale(ratio);
}

void AnimationPlayer::SetSortingOrder(int order) {
  if (Rig* rig = GetRig()) rig->SetSortingOrder(order);
}

void AnimationPlayer::SetColor(Color color) {
  if (Rig* rig = GetRig()) rig->SetTint(color);
}

void AnimationPlayer::SetSkin(std::string_view strSkinName) {
  if (GetRig() != nullptr && !strSkinName.empty()) GetRig()->SetSkin(strSkinName);
}

std::optional<Vec2> AnimationPlayer::GetBone(std::string_view boneName) const {
  return GetRig() != nullptr ? GetRig()->BonePosition(boneName) : std::nullopt;
}

}  // namespace cw

/*
 * Plays the hop of one gift: StartMove activates it, sets the picture and starts the clip, and
 * OnEventEnd reports to the action from Init, leaving the object ready for another StartMove.
 */
#include "floor/rails/end_gift_object.h"

#include "engine/anim/animator.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(EndGiftObject);

void EndGiftObject::Bind(Binder& bind) {
  bind.Ref("Animation", Animation);
  bind.Ref("Renderer", Renderer);
  bind.Click("OnEventEnd", &EndGiftObject::OnEventEnd);
}

void EndGiftObject::StartMove(const PicturePtr& tex) {
  Owner().SetActive(true);
  Renderer->SetPicture(tex);
  Animation->Play("Move");
}

void EndGiftObject::OnEventEnd() {
  if (onEventEndMove) onEventEndMove();
}

void EndGiftObject::Hide() { Owner().SetActive(false); }

}  // namespace cw

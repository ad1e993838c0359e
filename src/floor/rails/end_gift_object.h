#pragma once

#include <utility>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/render/picture.h"
#include "floor/scene_object.h"

namespace cw {

class Animator;
class Sprite;

/// A sold cake in its box, hopping in at the shop's door. Its clip ends invisible, since an idle
/// gift stays active.
class EndGiftObject : public SceneObject {
 public:
  void Init(Action onEndMove) { onEventEndMove = std::move(onEndMove); }
  void StartMove(const PicturePtr& tex);
  void OnEventEnd();
  void Hide();

  void Bind(Binder& bind) override;

 private:
  Handle<Animator> Animation;
  Handle<Sprite> Renderer;
  Action onEventEndMove;
};

}  // namespace cw

#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace cw {

class Animator;
class Sprite;

/// The picture of a cake on the floor.
class RailObjectItem : public Component {
 public:
  void Init(Action onEndAnim) { onEventEndAnim = std::move(onEndAnim); }
  /// Shows another picture, with a little bounce.
  void Show(PicturePtr picture);
  /// The sprites take `order`, `order` + 1, and so on.
  void ChangeRenderes(std::string_view layer, int order);
  /// Of two cakes with the same order, the one lower on the floor is in front.
  void SortByHeight(float floorY);
  void OnEndAnimation();

  void Bind(Binder& bind) override;

 private:
  /// The first shows the cake.
  std::vector<Handle<Sprite>> Renderers;
  Handle<Animator> bounce;
  Action onEventEndAnim;
};

}  // namespace cw

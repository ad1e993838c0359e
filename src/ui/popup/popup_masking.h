#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace cw {

class Sprite;

/// Carries a mask picture and its place for a window's template.
class PopupMasking : public Component {
 public:
  /// Reads `mask-position`, and takes the reference `mask`.
  void Bind(Binder& bind) override;

  Handle<Sprite> sprite;
  Vec2 Position;
};

}  // namespace cw

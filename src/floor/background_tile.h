#pragma once

#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace cw {

/// One full-width strip of the floor's pattern, shown by the sprite on its object.
class BackgroundTile : public Component {
 public:
  void Init(PicturePtr picture);
};

}  // namespace cw

#pragma once

#include "engine/scene/drawable.h"

namespace cw {

/// Makes the sprite on its object cast a shadow: its own outline, dark, behind it and a little
/// below.
class SpriteShadow : public Drawable {
 public:
  void Draw(Canvas& canvas, const DrawState& state) override;

 private:
  void OnStart() override;
};

}  // namespace cw

/*
 * Passes a picture to the sprite on the tile's object; without a sprite it does nothing.
 */
#include "floor/background_tile.h"

#include <utility>

#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(BackgroundTile);

void BackgroundTile::Init(PicturePtr picture) {
  if (auto* sprite = Owner().Get<Sprite>()) sprite->SetPicture(std::move(picture));
}

}  // namespace cw

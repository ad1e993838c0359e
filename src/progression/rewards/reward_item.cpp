/*
 * Shows a reward as one picture with an amount, choosing between two sprites that share the cell;
 * the two setters differ just in which sprite they hand to ShowOnly.
 */
#include "progression/rewards/reward_item.h"

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"

namespace cw {

CW_COMPONENT(RewardItem);

void RewardItem::Bind(Binder& bind) {
  bind.Ref("SpriteImage", SpriteImage);
  bind.Ref("TextureImage", TextureImage);
  bind.Ref("LabelAmount", LabelAmount);
}

void RewardItem::SetTexture(std::string_view textureName, std::string_view amount) {
  ShowOnly(*TextureImage, textureName, amount);
}

void RewardItem::SetSprite(std::string_view spriteName, std::string_view amount) {
  ShowOnly(*SpriteImage, spriteName, amount);
}

void RewardItem::ShowOnly(Sprite& image, std::string_view name, std::string_view amount) {
  // The choice is made by address, so image must be one of the two members; another sprite would
  // hide both.
  SetActive(SpriteImage, SpriteImage == &image);
  SetActive(TextureImage, TextureImage == &image);
  image.SetPicture(name);
  LabelAmount->SetText(amount);
}

}  // namespace cw

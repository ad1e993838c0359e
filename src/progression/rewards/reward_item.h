#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// A small reward: a picture and an amount. It shows an icon or an item's picture, never both.
class RewardItem : public Component {
 public:
  void SetTexture(std::string_view textureName, std::string_view amount);
  void SetSprite(std::string_view spriteName, std::string_view amount);

  /// Takes the references `SpriteImage`, `TextureImage` and `LabelAmount`.
  void Bind(Binder& bind) override;

 private:
  void ShowOnly(Sprite& image, std::string_view name, std::string_view amount);

  Handle<Sprite> SpriteImage;
  Handle<Sprite> TextureImage;
  Handle<Label> LabelAmount;
};

}  // namespace cw

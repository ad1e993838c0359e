#pragma once

#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;
struct ShopRow;

/// "Popular" or "Best value" on a cell's corner: the piece `<shop-sticker>`.
class ShopSticker : public Component {
 public:
  /// Hides itself for a row without a sticker.
  void Show(const ShopRow& row);

  void Bind(Binder& bind) override;

 private:
  Handle<Sprite> StickerSprite;
  Handle<Sprite> RibbonSprite;
  Handle<Label> StickerLabel;
};

}  // namespace cw

/*
 * Fills a shop cell's sticker from its row, or hides the whole sticker when the row's text is
 * empty or "-1".
 */
#include "shop/cells/shop_sticker.h"

#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "tables/shop/shop_info.h"

namespace cw {

CW_COMPONENT(ShopSticker);

void ShopSticker::Bind(Binder& bind) {
  bind.Ref("StickerSprite", StickerSprite);
  bind.Ref("RibbonSprite", RibbonSprite);
  bind.Ref("StickerLabel", StickerLabel);
}

void ShopSticker::Show(const ShopRow& row) {
  const bool hasSticker = !row.Stickers_grade_text.empty() && row.Stickers_grade_text != "-1";
  // Set both ways, since a redraw with another row may need a hidden sticker back.
  Owner().SetActive(hasSticker);
  if (!hasSticker) return;
  StickerSprite->SetPicture(row.Sticker_image_name);
  RibbonSprite->SetPicture(row.Ribbon_image_name);
  StickerLabel->SetKey(row.Stickers_grade_text);
}

}  // namespace cw

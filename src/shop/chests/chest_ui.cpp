/*
 * Shows a chest's picture, name and banner, and the ranges of what it may give. SetInfo draws the
 * head and passes the row to DrawLines, which gives cards, nuts and other items separate places.
 * The colours come from the caller, while the name key is derived here from the chest's id.
 */
#include "shop/chests/chest_ui.h"

#include <algorithm>
#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "progression/rewards/chest_ui_item.h"
#include "shop/chests/chest_look.h"
#include "tables/rewards/chest_info.h"

namespace cw {

CW_COMPONENT(ChestUI);

void ChestUI::Bind(Binder& bind) {
  bind.Ref("SpriteChest", SpriteChest);
  bind.Ref("ChestNameLabel", ChestNameLabel);
  bind.Ref("ChestBannerSprite", ChestBannerSprite);
  bind.Ref("TotalItem", TotalItem);
  bind.Ref("TotalBolt", TotalBolt);
  bind.Refs("Items", Items);
}

void ChestUI::SetInfo(const ChestRow& chestInfo, Color bannerColor, Color outlineColor) {
  SpriteChest->SetPicture(chestInfo.Img);
  ChestBannerSprite->SetTint(bannerColor);
  ChestNameLabel->SetKey(ChestLook::Of(chestInfo.Idx).NameKey());
  ChestNameLabel->SetOutlineColor(outlineColor);
  DrawLines(chestInfo);
}

void ChestUI::DrawLines(const ChestRow& chest) {
  // Both counts at -1 mean a chest without a line for cards.
  if (chest.CardFullMinCount == -1 && chest.CardFullMaxCount == -1) {
    TotalItem->Hide();
  } else {
    TotalItem->Show(chest.CardImg,
                    ChestUIItem::RangeText(chest.CardFullMinCount, chest.CardFullMaxCount));
  }

  // All lines are hidden first, so those that the chest does not fill stay away.
  TotalBolt->Hide();
  for (const auto& line : Items) line->Hide();
  for (std::size_t i = 0; i < std::min(chest.RandomValues.size(), Items.size()); ++i) {
    const RandomValue& entry = chest.RandomValues[i];
    const std::string amount = ChestUIItem::RangeText(entry.Min, entry.Max);
    // Nuts go to their own line, and the slot with the same index stays hidden.
    if (DataIndex::IsNut(entry.Idx)) {
      TotalBolt->Show(ConstString::GetIconString(entry.Idx), amount);
    } else {
      Items[i]->Show(entry.Img, amount);
    }
  }
}

}  // namespace cw

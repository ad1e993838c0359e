#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace cw {

class ChestUIItem;
class Label;
class Sprite;
struct ChestRow;

/// A chest, and what it may hold.
class ChestUI : public Component {
 public:
  void SetInfo(const ChestRow& chestInfo, Color bannerColor, Color outlineColor);

  void Bind(Binder& bind) override;

 private:
  void DrawLines(const ChestRow& chest);

  Handle<Sprite> SpriteChest;
  Handle<Label> ChestNameLabel;
  Handle<Sprite> ChestBannerSprite;
  Handle<ChestUIItem> TotalItem;
  Handle<ChestUIItem> TotalBolt;
  /// One for each of the chest's fixed lines.
  std::vector<Handle<ChestUIItem>> Items;
};

}  // namespace cw

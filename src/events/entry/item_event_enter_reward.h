#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class Sprite;

/// One reward of the event window: an icon and its amount on a rosy tile.
class ItemEventEnterReward : public Component {
 public:
  void setData(std::string_view iconName, std::string_view value);

 private:
  void Init();

  Handle<Sprite> spBG;
  Handle<Sprite> spIcon;
  Handle<Label> lbValue;
  Vec2 iconBox;
};

}  // namespace cw

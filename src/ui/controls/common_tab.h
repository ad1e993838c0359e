#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/handle.h"

namespace cw {

class Label;
class Object;
class Sprite;
class UIWidgetDepthAdjuster;

/// A tab that comes forward and shows its content when it is chosen. Every part is optional.
class CommonTab {
 public:
  static constexpr Color kDimmed{0.5f, 0.5f, 0.5f};

  virtual ~CommonTab() = default;

  void Activate() { ShowState(true); }
  void Deactivate() { ShowState(false); }

  Handle<UIWidgetDepthAdjuster> widget;
  Handle<Object> contentPanel;
  Color activated = kWhite;
  Color deactivated = kDimmed;

 protected:
  virtual void ShowState(bool active);
};

/// One that also changes its background and the colour of its label.
class CommonSpriteLabelTab : public CommonTab {
 public:
  Handle<Sprite> bgSprite;
  std::string active_sprite_name;
  std::string deactive_sprite_name;
  Handle<Label> label;
  Color labelActivated = kWhite;
  Color labelDeactivated = kDimmed;

 private:
  void ShowState(bool active) override;
};

}  // namespace cw

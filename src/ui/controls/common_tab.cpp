/*
 * Switches a tab between its chosen and unchosen looks; the sprite version lets the base class set
 * panel, tint and depth, then changes its own parts.
 */
#include "ui/controls/common_tab.h"

#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/controls/ui_widget_depth_adjuster.h"

namespace cw {

void CommonTab::ShowState(bool active) {
  SetActive(contentPanel, active);
  // Without a depth adjuster the content panel is still switched.
  if (!widget) return;
  widget->SetColor(active ? activated : deactivated);
  if (active) {
    widget->RestoreDepth();
  } else {
    widget->AdjustDepth();
  }
}

void CommonSpriteLabelTab::ShowState(bool active) {
  CommonTab::ShowState(active);
  const std::string& picture = active ? active_sprite_name : deactive_sprite_name;
  // An empty name leaves the present picture.
  if (bgSprite && !picture.empty()) bgSprite->SetPicture(picture);
  if (label) label->SetTint(active ? labelActivated : labelDeactivated);
}

}  // namespace cw

/*
 * Tints a set of widgets and shifts their depths, counting from captured values and not from the
 * current ones.
 */
#include "ui/controls/ui_widget_depth_adjuster.h"

#include "engine/scene/drawable.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(UIWidgetDepthAdjuster);

void UIWidgetDepthAdjuster::Bind(Binder& bind) {
  bind.Value("depth-delta", depthAdjustValue);
  bind.Refs("widgets", widgets);
}

void UIWidgetDepthAdjuster::SetColor(Color color) {
  for (const auto& widget : widgets) {
    if (widget) widget->SetTint(color);
  }
}

void UIWidgetDepthAdjuster::SetOriginalDepth() {
  // Starts after the depths already captured, so widgets appended later are added without
  // capturing shifted ones again.
  for (std::size_t i = originalDepths.size(); i < widgets.size(); ++i) {
    // The 0 for a null widget keeps both lists in step.
    originalDepths.push_back(widgets[i] ? widgets[i]->Depth() : 0);
  }
}

void UIWidgetDepthAdjuster::OffsetDepths(int offset) {
  SetOriginalDepth();
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    if (widgets[i]) widgets[i]->SetDepth(originalDepths[i] + offset);
  }
}

}  // namespace cw

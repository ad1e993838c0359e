/*
 * Stretches a widget past the safe area by the given insets, first taking back what the previous
 * call added so that repeated calls don't pile up.
 */
#include "ui/controls/ui_safe_area_reach.h"

#include <string>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(UISafeAreaReach);

void UISafeAreaReach::Bind(Binder& bind) {
  std::vector<std::string> edges;
  bind.Value("reach", edges);
  for (const std::string& edge : edges) {
    if (edge == "top") {
      top = true;
    } else if (edge == "bottom") {
      bottom = true;
    } else {
      bind.Error("reach takes top and bottom, not " + edge);
    }
  }
}

void UISafeAreaReach::Apply(float topInset, float bottomInset) {
  Object& self = Owner();
  // A size in percent has been measured again since: that one is the widget's own.
  Vec2 size = self.Size();
  // Any other size was set since, and holds no earlier growth.
  if (size == grownTo) size.y -= grownBy;
  Vec2 position = self.LocalPosition();
  position.y -= movedBy;

  const float up = top ? topInset : 0;
  const float down = bottom ? bottomInset : 0;
  const float pivot = self.Pivot().y;
  grownBy = up + down;
  // Keeps the opposite edge in place: with a pivot of 0.5, growing 100 upwards moves the widget up
  // 50.
  movedBy = up * pivot - down * (1 - pivot);
  grownTo = {size.x, size.y + grownBy};
  self.SetSize(grownTo);
  self.SetLocalPosition({position.x, position.y + movedBy});
}

}  // namespace cw

/*
 * Shows one of two contents by selection state and passes the dot to its owner when a click
 * selects it.
 */
#include "ui/controls/button_page_dot.h"

#include "engine/scene/scene.h"

namespace cw {

CW_COMPONENT(ButtonPageDot);

void ButtonPageDot::Bind(Binder& bind) {
  bind.Ref("selectedContent", selectedContent);
  bind.Ref("unselectedContent", unselectedContent);
  bind.Click("OnButtonSelected", &ButtonPageDot::OnButtonSelected);
}

void ButtonPageDot::OnButtonSelected() {
  if (selected) return;
  SetSelected(true);
  // `selected` is already true when the owner hears of it. `DisableButton` does not come through
  // here, so it raises no callback.
  if (onUpdateDots) onUpdateDots(*this);
}

void ButtonPageDot::SetSelected(bool value) {
  selected = value;
  selectedContent->SetActive(selected);
  unselectedContent->SetActive(!selected);
}

}  // namespace cw

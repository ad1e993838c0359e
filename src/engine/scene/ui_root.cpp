/*
 * Sizes a UI root to the screen, again after each resize, and converts between floor and UI
 * positions by way of screen coordinates.
 */
#include "engine/scene/ui_root.h"

#include <utility>

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen_fit.h"
#include "engine/scene/sorting.h"

namespace cw {

CW_COMPONENT(UIRoot);
CW_ELEMENT(ui, "UIRoot Panel");

Object& UIRoot::Create(std::string name) {
  Object& root = Object::Create(std::move(name));
  root.SetLayer("UI");
  root.Add<UIRoot>();
  root.Add<Panel>();
  return root;
}

Vec2 UIRoot::FromFloor(Vec2 floorPosition) {
  return ScreenToWorld(Camera::MainToScreen().Apply(floorPosition));
}

Vec2 UIRoot::ToFloor(Vec2 uiPosition) {
  return Camera::MainToScreen().Inverse().Apply(WorldToScreen(uiPosition));
}

// Runs twice for a root from a template: from the builder, before the children exist, and again
// from `OnCreate`.
void UIRoot::Claim(Object& object) {
  object.isUIRoot = true;
  object.RefreshSpace();
  object.SetSize(Screen::Current().Size());
  object.SetLocalScale(1 / kPixelsPerUnit);
}

void UIRoot::OnCreate() {
  Claim(Owner());
  Screen::Current().resized.Connect(this, &UIRoot::Refit);
}

void UIRoot::Refit() {
  Owner().SetSize(Screen::Current().Size());
  // The root has its new size before any fit is applied.
  for (ScreenFit* fit : Owner().GetAllInChildren<ScreenFit>(Search::All)) fit->Apply();
}

}  // namespace cw

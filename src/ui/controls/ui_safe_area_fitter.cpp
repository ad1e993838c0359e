#include "ui/controls/ui_safe_area_fitter.h"

#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen_fit.h"
#include "ui/controls/ui_safe_area_offset_controller.h"
#include "ui/controls/ui_safe_area_reach.h"

namespace cw {

CW_COMPONENT(UISafeAreaFitter);

void UISafeAreaFitter::OnCreate() {
  restY = Owner().LocalPosition().y;
  Fit();
  Screen::Current().resized.Connect(this, &UISafeAreaFitter::Fit);
}

void UISafeAreaFitter::OnStart() {
  // Its UI root may have begun to follow the screen after it, and would then set a size in
  // percent back to the whole screen once it had been fitted: from now on it goes after the root.
  Screen::Current().resized.Disconnect(this, &UISafeAreaFitter::Fit);
  Screen::Current().resized.Connect(this, &UISafeAreaFitter::Fit);
}

void UISafeAreaFitter::Fit() {
  const Screen& screen = Screen::Current();
  const float designPerPixel = screen.Size().y / screen.Pixels().y;
  const float top = UISafeAreaOffsetController::TopInsetPixels() * designPerPixel;
  const float bottom = UISafeAreaOffsetController::BottomInsetPixels() * designPerPixel;
  Object& self = Owner();
  self.SetSize({self.Size().x, screen.Size().y - top - bottom});
  self.SetLocalPosition({self.LocalPosition().x, restY + (bottom - top) / 2});
  for (ScreenFit* fit : self.GetAllInChildren<ScreenFit>(Search::All)) {
    if (&fit->Owner() != &self) fit->Apply();
  }
  for (UISafeAreaReach* reach : self.GetAllInChildren<UISafeAreaReach>(Search::All)) {
    reach->Apply(top, bottom);
  }
}

}  // namespace cw

/*
 * Turns the display's safe area from pixels into UI heights and moves two lists of widgets onto
 * its top and bottom edges. Each move is recorded as a difference, and a change of screen size
 * first takes the differences back and then computes and places anew. The inset functions stand
 * apart from this: they read the screen alone and need no instance.
 */
#include "ui/controls/ui_safe_area_offset_controller.h"

#include <algorithm>

#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/anchor.h"

namespace cw {
namespace {

// Appends one difference for each widget, so the list must be empty on entry for index i to belong
// to widget i. Refit sees to that through Unplace.
void PlaceAt(float y, const std::vector<Handle<Object>>& widgets, std::vector<float>& differences) {
  for (const Handle<Object>& widget : widgets) {
    if (auto* anchor = widget->Get<Anchor>()) anchor->Clear();
    // A widget at 400 that is placed at 493 records 93.
    differences.push_back(y - widget->LocalPosition().y);
    widget->SetLocalPosition({widget->LocalPosition().x, y});
  }
}

/// Puts the widgets back where they stood before they were placed, and forgets the placing.
void Unplace(const std::vector<Handle<Object>>& widgets, std::vector<float>& differences) {
  // Bounded by both lists, since nothing was recorded if the last computation returned before
  // placing.
  for (std::size_t i = 0; i < widgets.size() && i < differences.size(); ++i) {
    if (!widgets[i]) continue;
    const Vec2 placed = widgets[i]->LocalPosition();
    // Takes the difference off the present height instead of restoring a saved one, so a move made
    // since the placing is kept.
    widgets[i]->SetLocalPosition({placed.x, placed.y - differences[i]});
  }
  differences.clear();
}

}  // namespace

CW_COMPONENT(UISafeAreaOffsetController);

void UISafeAreaOffsetController::Bind(Binder& bind) {
  bind.Value("safe-area", _safeAreaApply);
  bind.Value("manual-offset", _isManuallyOffset);
  bind.Value("top-offset", _topDetailOffset);
  bind.Refs("safeTop", m_listOffsetList_Top);
  bind.Refs("safeBottom", m_listOffsetList_Bottom);
}

void UISafeAreaOffsetController::OnStart() {
  // Without the flag the widgets are neither placed nor followed through later resizes.
  if (!_safeAreaApply) return;
  Initialize();
  Screen::Current().resized.Connect(this, &UISafeAreaOffsetController::Refit);
}

void UISafeAreaOffsetController::Refit() {
  // The widgets' own places have followed the screen's edges by now; the safe area's go on top.
  Unplace(m_listOffsetList_Top, _topDifferences);
  Unplace(m_listOffsetList_Bottom, _bottomDifferences);
  ComputeSafeAreaOffest();
}

void UISafeAreaOffsetController::Initialize() {
  if (!m_cUIRoot) m_cUIRoot = Owner().GetInParents<UIRoot>();
  ComputeSafeAreaOffest();
}

void UISafeAreaOffsetController::ComputeSafeAreaOffest() {
  // Returns before the flag is touched, so IsOffsetOn keeps its earlier answer.
  if (!IsValidSafeArea()) return;
  const Rect safe = Screen::Current().SafeArea();
  const Vec2 screen = Screen::Current().Pixels();
  const Vec2 resolution = Screen::Current().Size();
  LogInfo("apply safe area: x {} y {} width {} height {}", safe.min.x, safe.min.y, safe.Width(),
          safe.Height());
  LogInfo("apply safe area: screen {} x {}", screen.x, screen.y);
  LogInfo("apply safe area: resolution {} x {}", resolution.x, resolution.y);
  const float safeX = safe.min.x / screen.x;
  const float safeY = safe.min.y / screen.y;
  const float safeW = safe.Width() / screen.x;
  const float safeH = safe.Height() / screen.y;
  // Only the height counts here: a safe area narrowed at the sides alone is still applied under
  // manual offset.
  if (safeH < 1 && _isManuallyOffset) {
    isOffsetOn = false;
    return;
  }
  isOffsetOn = true;
  LogInfo("apply safe area: ratios x {} y {} width {} height {}", safeX, safeY, safeW, safeH);
  // The flag is already on by now, which is why it may be true with nothing moved.
  if (!m_cUIRoot) return;

  // The UI is laid out at the design width, so its height follows the screen's shape.
  const float manualWidth = Screen::kDesignSize.x;
  const float uiHeight = screen.y / screen.x * manualWidth;
  LogInfo("apply safe area: manual width {} height {}", manualWidth, uiHeight);
  // Heights count from the centre of the UI. With a UI height of 1000, safeY 0.05 and safeH 0.9,
  // bottom is -500 + 50 = -450, and top is -450 + 900 + 43 = 493 with the default top offset.
  const float bottom = -uiHeight / 2 + safeY * uiHeight;
  const float top = bottom + safeH * uiHeight + _topDetailOffset;
  LogInfo("apply safe area: bottom {} top {}", bottom, top);
  SetSafeAreaOffset_Top(top);
  SetSafeAreaOffset_Bottom(bottom);
}

bool UISafeAreaOffsetController::IsValidSafeArea() {
  const Rect safe = Screen::Current().SafeArea();
  // Sets no upper bound: an area that reaches past the screen still passes, and the inset
  // functions clamp for themselves.
  return safe.min.x >= 0 && safe.min.y >= 0 && safe.Width() > 0 && safe.Height() > 0;
}

float UISafeAreaOffsetController::TopInsetPixels() {
  const Screen& screen = Screen::Current();
  const float height = screen.Pixels().y;
  // On a screen 2000 pixels high, a safe area that ends at 1900 gives 100; one that ends above
  // 2000 gives 0.
  return IsValidSafeArea() ? std::clamp(height - screen.SafeArea().max.y, 0.f, height / 2) : 0;
}

float UISafeAreaOffsetController::BottomInsetPixels() {
  const Screen& screen = Screen::Current();
  const float height = screen.Pixels().y;
  return IsValidSafeArea() ? std::clamp(screen.SafeArea().min.y, 0.f, height / 2) : 0;
}

void UISafeAreaOffsetController::SetSafeAreaOffset_Top(float y) {
  PlaceAt(y, m_listOffsetList_Top, _topDifferences);
}

void UISafeAreaOffsetController::SetSafeAreaOffset_Bottom(float y) {
  PlaceAt(y, m_listOffsetList_Bottom, _bottomDifferences);
}

}  // namespace cw

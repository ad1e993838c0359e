#include "ui/controls/ui_safe_area_offset_controller.h"

#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/scene/ui_root.h"
#include "engine/widgets/anchor.h"

namespace cw {
namespace {

void PlaceAt(float y, const std::vector<Handle<Object>>& widgets, std::vector<float>& differences) {
  for (const Handle<Object>& widget : widgets) {
    if (auto* anchor = widget->Get<Anchor>()) anchor->Clear();
    differences.push_back(y - widget->LocalPosition().y);
    widget->SetLocalPosition({widget->LocalPosition().x, y});
  }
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
  if (_safeAreaApply) Initialize();
}

void UISafeAreaOffsetController::Initialize() {
  if (!m_cUIRoot) m_cUIRoot = Owner().GetInParents<UIRoot>();
  ComputeSafeAreaOffest();
}

void UISafeAreaOffsetController::ComputeSafeAreaOffest() {
  if (!IsValidSafeArea()) return;
  // The device reports design pixels, which are the UI's own units.
  const Rect safe = Host::Current().device.SafeArea();
  const Vec2 screen = Host::Current().device.ScreenSize();
  LogInfo("apply safe area: ({}, {}) to ({}, {}) of {} x {}", safe.min.x, safe.min.y, safe.max.x,
          safe.max.y, screen.x, screen.y);
  isOffsetOn = !(_isManuallyOffset && safe.Height() < screen.y);
  if (!isOffsetOn || !m_cUIRoot) return;

  const float bottom = safe.min.y - screen.y / 2;
  const float top = bottom + safe.Height() + _topDetailOffset;
  LogInfo("apply safe area: bottom {}, top {}", bottom, top);
  SetSafeAreaOffset_Top(top);
  SetSafeAreaOffset_Bottom(bottom);
}

bool UISafeAreaOffsetController::IsValidSafeArea() {
  const Rect safe = Host::Current().device.SafeArea();
  return safe.min.x >= 0 && safe.min.y >= 0 && safe.Width() > 0 && safe.Height() > 0;
}

void UISafeAreaOffsetController::SetSafeAreaOffset_Top(float y) {
  PlaceAt(y, m_listOffsetList_Top, _topDifferences);
}

void UISafeAreaOffsetController::SetSafeAreaOffset_Bottom(float y) {
  PlaceAt(y, m_listOffsetList_Bottom, _bottomDifferences);
}

}  // namespace cw

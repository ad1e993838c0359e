/*
 * Drives a window through its states, with a motion between shown and hidden. `Show` goes through
 * `BeginPopup`; `Hide` and `Destroy` share `EndPopup`, which starts the close motion, and the end
 * of that motion calls `HideComplete`. There the signals go out, and the object is destroyed if
 * `destroyRequested` was set. `mPopupState` guards these steps against running twice, and
 * `InitPopup` must record the resting scale and place before the first motion.
 */
#include "ui/popup/popup_base_ui.h"

#include "engine/anim/motion.h"
#include "engine/anim/tweens.h"
#include "engine/base/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/sorting.h"
#include "ui/popup/back_button_closeable.h"
#include "ui/popup/ui_panel_sort_order_setter.h"
#include "ui/popup/window_host.h"

namespace cw {
namespace {

constexpr float kOpeningScale = 0.5f;
constexpr float kClosedScale = 0.4f;
constexpr float kScreensToSlideIn = 0.5f;
constexpr float kScreensToSlideOut = 2;

}  // namespace

CW_COMPONENT(popup_base_ui);

void popup_base_ui::Bind(Binder& bind) {
  bind.Enum("motion", mPopupStyle,
            {{"scale", Style::Scale},
             {"slide-up", Style::SlideUp},
             {"slide-down", Style::SlideDown},
             {"zoom", Style::Zoom},
             {"none", Style::None}});
  bind.Value("show-duration", show_duration);
  bind.Value("hide-duration", hide_duration);
  bind.Value("start-zoom", startZoomScale);
  bind.Value("end-zoom", endZoomScale);
  bind.OptionalRef("target", target);
  bind.OptionalRef("baseObj", baseObj);
  bind.Refs("transparentTargets", transparentTargets);
  bind.Click("OnClickClose", &popup_base_ui::OnClickClose);
}

void popup_base_ui::Init(const popup_data* data) {
  if (data != nullptr) callbacks = *data;
}

void popup_base_ui::Show() {
  BeginPopup();
  // Runs on each call, even when the window is already shown and `BeginPopup` changes nothing.
  if (callbacks.callbackShowPopup) callbacks.callbackShowPopup();
}

void popup_base_ui::Hide() { EndPopup(/*destroy=*/false); }

// Skips the motion; a close tween that ends later finds the state `Hided` and does nothing.
void popup_base_ui::HideNow() { HideComplete(); }

void popup_base_ui::Destroy() {
  EndPopup(/*destroy=*/true);
  // Does not wait for the close motion to end.
  if (callbacks.callbackClosePopup) callbacks.callbackClosePopup();
}

void popup_base_ui::OnClickClose() { Destroy(); }

void popup_base_ui::BeginPopup() {
  InitPopup();
  // A window that is still hiding passes this test, so it can be brought back halfway.
  if (mPopupState == State::Show) return;
  mPopupState = State::Show;
  if (Panel* panel = popupPanel()) {
    panel->Owner().SetActive(true);
    // Undoes the zero alpha that `HideComplete` leaves.
    panel->SetAlpha(1);
  }
  StartOpenMotion();
  TweenTransparents(0, 1, show_duration);
}

void popup_base_ui::EndPopup(bool destroy) {
  InitPopup();
  // Set before the test below, so that `Destroy` during a running hide still takes effect when
  // that hide completes.
  if (destroy) destroyRequested = true;
  if (mPopupState == State::Hiding || mPopupState == State::Hided) return;
  mPopupState = State::Hiding;
  // First, since a close without motion runs the hooks, and they may show the window again.
  TweenTransparents(1, 0, hide_duration);
  StartCloseMotion();
}

void popup_base_ui::HideComplete() {
  InitPopup();
  if (mPopupState == State::Hided) return;
  // Set before the signals, so that a hook which calls `HideNow` returns at once instead of
  // emitting them again.
  mPopupState = State::Hided;
  if (Panel* panel = popupPanel()) panel->SetAlpha(0);
  onEventClose.Emit();
  CheckNewObject();
  onEventNotice.Emit();
  // Read after the hooks, so one of them can still ask for the destruction.
  if (destroyRequested) Owner().Destroy();
}

void popup_base_ui::SetDuration(float show, float hide) {
  show_duration = show;
  hide_duration = hide;
}

void popup_base_ui::TweenTransparents(float beginAlpha, float targetAlpha, float duration) {
  for (const Handle<Object>& object : transparentTargets) {
    if (!object) continue;
    // Jumps to the starting alpha even if an earlier fade is halfway.
    object->SetAlpha(beginAlpha);
    AlphaTween::Begin(*object, duration, targetAlpha);
  }
}

Panel* popup_base_ui::popupPanel() const { return Owner().GetInChildren<Panel>(Search::All); }

UIPanelSortOrderSetter* popup_base_ui::panelSetter() const {
  return Owner().Get<UIPanelSortOrderSetter>();
}

back_button_closeable* popup_base_ui::Closeable() const {
  return Owner().Get<back_button_closeable>();
}

bool popup_base_ui::IsCloseBlocked() const {
  return Closeable() != nullptr && Closeable()->is_close_return;
}

void popup_base_ui::SetCloseBlocked(bool blocked) {
  if (back_button_closeable* closeable = Closeable()) closeable->is_close_return = blocked;
}

int popup_base_ui::sortingOrder() const {
  return popupPanel() != nullptr ? popupPanel()->SortingOrder() : 0;
}

void popup_base_ui::SetSortingOrder(int order) {
  if (Panel* panel = popupPanel()) panel->SetSortingOrder(order);
}

int popup_base_ui::Depth() const { return popupPanel() != nullptr ? popupPanel()->Depth() : 0; }

void popup_base_ui::SetDepth(int depth) {
  if (Panel* panel = popupPanel()) panel->SetDepth(depth);
}

void popup_base_ui::InitPopup() {
  // Runs once in the window's life: a later reading could catch it in mid-motion and take a
  // shrunken scale for the resting one.
  if (std::exchange(mIsInitPopup, true)) return;
  orgScale = MovingObject().LocalScale();
  orgPos = MovingObject().LocalPosition();
}

// Each open motion takes over from the close motion of its style, and so drops its completion.
void popup_base_ui::StartOpenMotion() {
  Object& moving = MovingObject();
  switch (mPopupStyle) {
    case Style::Scale:
      moving.SetLocalScale(orgScale * kOpeningScale);
      ScaleTween::Begin(moving, show_duration, orgScale, Ease::OutBack);
      break;
    case Style::SlideUp:
    case Style::SlideDown:
      moving.SetLocalPosition(orgPos + SlideOffset(kScreensToSlideIn));
      PositionTween::Begin(moving, show_duration, orgPos);
      break;
    case Style::Zoom:
      ZoomIn();
      break;
    case Style::None:
      break;
  }
}

void popup_base_ui::StartCloseMotion() {
  Object& moving = MovingObject();
  const Action onTweenEnd = WhileAlive(this, [this] { CloseComplete(); });
  switch (mPopupStyle) {
    case Style::Scale:
      ScaleTween::Begin(moving, hide_duration, orgScale * kClosedScale, Ease::InOutBack,
                        onTweenEnd);
      break;
    case Style::SlideUp:
    case Style::SlideDown:
      // Starts from where the object is now, so a close during the opening slide does not jump.
      PositionTween::Begin(moving, hide_duration,
                           moving.LocalPosition() + SlideOffset(kScreensToSlideOut),
                           Tween::kDefaultEase, onTweenEnd);
      break;
    case Style::Zoom:
      ZoomOut();
      break;
    case Style::None:
      // Completes within the call: the hooks have run before `EndPopup` returns.
      HideComplete();
      break;
  }
}

void popup_base_ui::CloseComplete() { HideComplete(); }

void popup_base_ui::CloseCompleteiTween() { HideComplete(); }

Action popup_base_ui::SetCompleteCallback() {
  return WhileAlive(this, [this] { CloseCompleteiTween(); });
}

void popup_base_ui::ZoomIn() {
  Object& moving = MovingObject();
  Motion::StopAll(moving);
  moving.SetLocalScale(orgScale * startZoomScale);
  Motion::ScaleTo(moving, show_duration, orgScale, Ease::InCubic);
  if (!baseObj) return;
  // Placing it in world space and reading the local position back converts the place of `baseObj`
  // into the coordinates that `orgPos` uses.
  moving.SetWorldPosition(baseObj->WorldPosition());
  zoomStartPos = moving.LocalPosition();
  Motion::MoveTo(moving, show_duration, orgPos, Ease::Linear);
}

void popup_base_ui::ZoomOut() {
  Object& moving = MovingObject();
  Motion::StopAll(moving);
  // The move carries no completion, since the scale runs for the same time and reports the end for
  // both.
  if (baseObj) Motion::MoveTo(moving, hide_duration, zoomStartPos, Ease::Linear);
  Motion::ScaleTo(moving, hide_duration, orgScale * endZoomScale, Ease::OutCubic,
                  SetCompleteCallback());
}

// On a screen 2000 pixels high, half a screen gives -1000 for `SlideUp` and 1000 for `SlideDown`.
Vec2 popup_base_ui::SlideOffset(float screens) const {
  // In the screen's pixels, not its design pixels: a screen of more pixels slides them further.
  return {0, Screen::Current().Pixels().y * (mPopupStyle == Style::SlideUp ? -screens : screens)};
}

void popup_base_ui::CheckNewObject() {
  // Matches anywhere in the name, so "PopupReward" counts.
  if (Owner().Name().find(strOpenCardKey) == std::string::npos) return;
  if (auto* host = Owner().GetInParents<WindowHost>()) host->CheckNewObject();
}

}  // namespace cw

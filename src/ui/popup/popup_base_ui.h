#pragma once

#include <string_view>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace cw {

class Panel;
class UIPanelSortOrderSetter;
class back_button_closeable;

struct popup_data {
  Action callbackShowPopup;
  Action callbackClosePopup;
};

/// The base of every popup and page: its open and close motions, and its life cycle.
/// See docs/screens.md.
class popup_base_ui : public Component {
 public:
  enum class Style { Scale, SlideUp, SlideDown, Zoom, None };
  enum class State { None, Show, Hiding, Hided };

  /// A window with this in its name grants rewards, and new cards are shown off after it.
  static constexpr std::string_view strOpenCardKey = "Reward";

  /// Shown, and not on its way out.
  virtual bool is_valid_popup() const { return mPopupState == State::Show; }
  virtual void Init(const popup_data* data = nullptr);
  virtual void Show();
  /// Closes the window and keeps it, so that `Show` can bring it back.
  virtual void Hide();
  virtual void HideNow();
  /// Closes the window and destroys it when the hide completes; a window that is hidden already
  /// lasts until the end of its next hide.
  virtual void Destroy();
  /// Close buttons and the back key end here.
  virtual void OnClickClose();

  void BeginPopup();
  void EndPopup(bool destroy);
  void HideComplete();
  void SetDuration(float show, float hide);
  void TweenTransparents(float beginAlpha, float targetAlpha, float duration);

  State PopupState() const { return mPopupState; }
  /// Asked to be destroyed: it goes at the end of its close motion, or of its next one.
  bool IsClosing() const { return destroyRequested; }
  /// The panel on the window's object, else the first beneath it. Each of the three may be null.
  Panel* popupPanel() const;
  UIPanelSortOrderSetter* panelSetter() const;
  back_button_closeable* Closeable() const;

  /// The closeable's `is_close_return`, which holds the window against the back key. A window
  /// whose close button must obey it too tests it in its own `OnClickClose`.
  bool IsCloseBlocked() const;
  void SetCloseBlocked(bool blocked);

  /// Of the panel; 0 without one.
  int sortingOrder() const;
  void SetSortingOrder(int order);
  int Depth() const;
  void SetDepth(int depth);

  /// Reads `motion`, takes the optional references `target`, `baseObj` and `transparentTargets`,
  /// and offers "OnClickClose".
  void Bind(Binder& bind) override;

  /// At every completed hide, also one that does not destroy the window.
  Signal<> onEventClose;
  /// Likewise, after the check for new cards.
  Signal<> onEventNotice;

 private:
  Object& MovingObject() const { return target ? *target : Owner(); }
  void InitPopup();
  void StartOpenMotion();
  void StartCloseMotion();
  void ZoomIn();
  void ZoomOut();
  /// The end of a close tween of the window's own motions; both end the hide.
  void CloseComplete();
  /// The same for the value tweens that a zoom runs on the moving object.
  void CloseCompleteiTween();
  /// The completion that those value tweens report to this window; it lapses with the window.
  Action SetCompleteCallback();
  /// Where a sliding window waits, in screen heights from its place.
  Vec2 SlideOffset(float screens) const;
  void CheckNewObject();

  Style mPopupStyle = Style::None;
  State mPopupState = State::None;
  /// What moves and scales; the whole window when unset.
  Handle<Object> target;
  /// Where a zoom starts and ends.
  Handle<Object> baseObj;
  std::vector<Handle<Object>> transparentTargets;
  float startZoomScale = 0.6f;
  float endZoomScale = 0.4f;
  float show_duration = 0.3f;
  float hide_duration = 0.3f;

  Vec2 orgScale{1, 1};
  Vec2 orgPos;
  Vec2 zoomStartPos;
  bool mIsInitPopup = false;
  bool destroyRequested = false;
  popup_data callbacks;
};

}  // namespace cw

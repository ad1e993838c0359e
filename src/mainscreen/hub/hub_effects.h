#pragma once

#include <string_view>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "mainscreen/hub/pool.h"

namespace cw {

class Camera;
class GetPointEffect;
class NoticeToastMessage;
class TweenObjectCurrency;

/// The game's short-lived feedback, from pools: steady play makes no new objects but tap bursts.
class HubEffects : public Component {
 public:
  static constexpr int maxToastDepth = 500;

  void ShowToast(std::string_view text, std::string_view topText, std::string_view spriteName);

  /// A label for the caller to show. It comes back by itself, as a flying icon does.
  GetPointEffect* TakeFloatingLabel();
  void MoveFloatingLabels(float dt, const Camera& camera);
  TweenObjectCurrency* TakeFlyingIcon(bool overPopups);

  Object* ShowTapBurst(const Object& floorObject);
  Object* ShowSpeedLabel(float seconds, Object& floorObject);
  void ReturnSpeedLabel(Object& label);
  void ForgetSpeedLabels() { speedLabels.Forget(); }

  void Bind(Binder& bind) override;

 private:
  NoticeToastMessage* MakeToast();
  GetPointEffect* MakeFloatingLabel();
  TweenObjectCurrency* MakeFlyingIcon();
  Object* MakeSpeedLabel(Object& parent);

  /// Over the popups; under them; and under the HUD too.
  Handle<Object> PanelNotice;
  Handle<Object> GameUIPanelNotice;
  Handle<Object> floorLayer;

  Pool<NoticeToastMessage> toasts;
  Pool<GetPointEffect> floatingLabels;
  Pool<TweenObjectCurrency> flyingIcons;
  Pool<Object> speedLabels;
  int toastDepth = 0;
};

}  // namespace cw

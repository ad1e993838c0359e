#pragma once

#include "engine/scene/component.h"
#include "ui/second_ticker.h"

namespace cw {

/// The button of the running event's rewards. It is shown while there is such an event.
class RightOtherInfoUI : public Component {
 public:
  void drawAll();
  void drawEventButton();
  void showEventRewardArrow(bool active);
  void onClick_EventReward();

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;

  Handle<Object> btnEventReward;
  Handle<Object> eventRewardArrow;
  Handle<Object> redDotObject;

  SecondTicker ticker;
  bool isEventTimer = false;
};

}  // namespace cw

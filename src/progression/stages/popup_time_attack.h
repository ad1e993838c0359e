#pragma once

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;
class Sprite;

/// Announces a stage's time attack. Closing it starts the clock, and flies the reward to its place
/// on the quest bar.
class PopupTimeAttack : public popup_base_ui {
 public:
  void showTimeAttackPopup();
  void onClick_TimeAttack() { OnClickClose(); }
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnDestroy() override;
  void startAni();
  void endAni();
  void SetFlying(bool isFlying);

  Handle<Object> dim;
  Handle<Object> popup;
  /// A point that the flight passes.
  Handle<Object> ani_path;
  Handle<Sprite> spRewardIcon;
  Handle<Sprite> spRewardIcon_Ani;
  Handle<Label> lbGoal;
  Handle<Label> lbTimer;

  bool isAni = false;
};

}  // namespace cw

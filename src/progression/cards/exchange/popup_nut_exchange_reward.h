#pragma once

#include <string_view>
#include <vector>

#include "ui/popup/popup_base_ui.h"

namespace cw {

class Animator;
class Label;
class Particles;
class Sprite;
class Tween;

/// Makes a show of the nuts that an exchange has already paid, and offers more for a video.
class PopupNutExchangeReward : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Page/PopupNutExchangeReward";

  using popup_base_ui::Show;
  void Show(int rewardValue);

  void OnClickAds();
  void OnClickVIP();
  /// Where there is no VIP button, this one pays a VIP's extra.
  void OnClickOK();

  void Bind(Binder& bind) override;

 private:
  void OnStart() override;
  Routine PlayMaking();
  void EndAni();
  void setAdsReward();

  Handle<Object> ani;
  Handle<Label> lbLoadDesc;
  Handle<Object> box;
  Handle<Tween> twBox;
  Handle<Animator> aniBox;
  Handle<Particles> boxPong;
  Handle<Object> resultBox;
  Handle<Tween> twPResult;
  std::vector<Handle<Sprite>> spRewardIcons;
  Handle<Label> lbRewardName;
  Handle<Label> lbReward;
  Handle<Object> adsDubbleIcon;
  Handle<Label> lbAdsValue;
  Handle<Object> btnAds;
  Handle<Object> btnOK;
  Handle<Object> btnVIP;
  Handle<Label> lbAdsBtnValue;
  Handle<Label> lbVipBtnValue;

  int reward = 0;
  bool isExtraPaid = false;
};

}  // namespace cw

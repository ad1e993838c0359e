#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "state/reward_data.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Animator;
class Label;
class Particles;
class PopupRewardItem;
class Sprite;
class Tween;

/// The one presenter of rewards: a box that gives up its lines one by one, and then all of them in
/// a grid. Open it with `MainUI::OpenRewardPopup`, and grant the lines in the same step; the
/// presenter itself pays only the extra of a doubling.
class PopupReward : public popup_base_ui {
 public:
  enum class STATE { NONE, OPENNING, OPEN, END };

  using popup_base_ui::Show;
  /// An empty name keeps that part of the default box. An empty list closes the presenter.
  void Show(RewardList lines, bool allowDouble, std::string_view strBoxBack,
            std::string_view strBoxFront, std::string_view strBoxCover);
  /// Warns on the claim button that an ad follows the close.
  void SetBtnClaimAdsLabel(bool on);

  void OnClickOpen();
  void OnTouch();
  void OnClickSkip();
  void OnClickDouble();
  void OnClickVip();
  void OnClickClaim();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

  /// Makes the doubling free, and has the guide point at it.
  bool ShowTutorial = false;

 private:
  void OnCreate() override;
  void BindBox(Binder& bind);
  void BindButtons(Binder& bind);

  void BuildGrid();
  void ArrangeGrid();
  void ShowGrid();
  void Opening() { state = STATE::OPENNING; }
  void EndOpenning();
  void EndCardShow() { isShowing = false; }

  void ShowButtons();
  void TurnOnDoubleChestRewardButton(bool isOn);
  void OfferVipClaim();
  void OnVipPopupClosed();
  void StartTutorial();
  void ShowBadges();
  void DoubleByVideo();
  void ClaimAsVip();

  Handle<Object> cellModel;
  Handle<Object> Container;
  Handle<Object> BtnStart;
  Handle<Tween> StartTweener;
  Handle<Sprite> SpriteBoxBack;
  Handle<Sprite> SpriteBoxFront;
  Handle<Sprite> SpriteBoxCover;
  Handle<Animator> boxAnimator;
  Handle<Particles> burst;
  Handle<PopupRewardItem> ShowItem;
  Handle<Tween> ShowTweenPos;
  Handle<Tween> ShowTweenScale;
  Handle<Object> counter;
  Handle<Label> LabelCount;
  Handle<Object> BtnTouch;
  Handle<Object> BtnSkip;
  Handle<Object> ObjectLast;
  Handle<Object> BtnExit;
  Handle<Label> BtnExitLabel_Claim;
  Handle<Object> BtnExitLabel_Ads;
  Handle<Object> BtnDouble;
  Handle<Label> BtnDoubleLabel;
  Handle<Object> BtnAdIcon;
  Handle<Object> BtnVip;

  STATE state = STATE::NONE;
  RewardList datas;
  std::vector<Handle<PopupRewardItem>> items;
  std::size_t curIndex = 0;
  /// A revealed line is still flying out of the box.
  bool isShowing = false;
  bool isAdDoubleEnable = false;
  /// The doubling is on offer, and has been neither taken nor tried.
  bool isOfferOpen = false;
  int multiplierValue = 1;
  RoutineHandle claimDelay;
};

}  // namespace cw

#pragma once

#include <array>
#include <string_view>

#include "shop/boosts/boost_milestones.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class AdsTimeButton;
class Button;
class Label;
class Sprite;

/// The double-income boost: each video of the day adds the time of the next step, and the day's
/// highest boost unlocks two milestone rewards.
class PopupAdsTime : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/PopupAdsTime";

  void ShowAdsTime();
  /// Draws everything again.
  void Init();  // NOLINT(clang-diagnostic-overloaded-virtual): the base's Init stays as it is.
  /// Follows the countdown of the x2 button; the argument is not needed.
  void UpdateSlider(int remainTime = 0);

  void OnClickAds();
  void OnClickVip();
  void onClick_Reward_1() { ClaimMilestone(0); }
  void onClick_Reward_2() { ClaimMilestone(1); }
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnVideoWatched();
  void ClaimMilestone(int milestone);
  void DrawButtons();
  void DrawPreview();
  void PlaceMarkers();
  void drawReward();

  Handle<Label> countLabel;
  Handle<Label> remainActivationTimeLabel;
  Handle<Object> remainActivationTimeSlider;
  Handle<Label> maxActivationTimeLabel;
  Handle<Label> additionAmountLabel;
  Handle<Button> playAdsButton;
  Handle<Object> ConnectVipButton;
  Handle<Object> availableContentObject;
  Handle<Object> notAvailableContentObject;
  Handle<Object> AdsIconObject;
  Handle<Object> VipIconObject;
  Handle<Object> objBoostInfo;
  Handle<Object> objBoostInfo_Active;
  Handle<Label> lbBoostInfoTitle;
  Handle<Label> lbBoostInfo_Value_A;
  Handle<Label> lbBoostInfo_Value_B;
  Handle<Label> lbBoostInfo_Active;
  std::array<Handle<Object>, BoostMilestones::kCount> markers;

  int remainCount = 0;
  /// The seconds that one more video adds; 0 when none is left today.
  int additionAmount = 0;
  int multiplierActivationTime = 0;
  float remainActivationTimeSliderMaxLength = 456;
  std::array<const AdDoubleRow*, BoostMilestones::kCount> rewardInfos{};
};

}  // namespace cw

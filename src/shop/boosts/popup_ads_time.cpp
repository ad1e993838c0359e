/*
 * Sells time on the double-income boost for videos and hands out the milestone rewards that go
 * with it. Init reads the record, works out what the next video adds and redraws the window;
 * UpdateSlider refreshes just the parts that follow the remaining time. A watched video changes
 * the record and ends in Init, so the next step is ready for the next tap. Claiming a milestone
 * instead marks it, grants and saves, then redraws only the reward marks.
 */
#include "shop/boosts/popup_ads_time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "core/time_util.h"
#include "core/util.h"
#include "engine/base/log.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/station/event_point_ui.h"
#include "floor/overlay/factory_ui.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "shop/boosts/ads_time_button.h"
#include "shop/vip/vip_offer.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

// Stands in for the step's length when the table has no row for the current step.
constexpr int kMissingStepSeconds = 3600;
constexpr float kMarkerMinX = 40;

/// How far along the bar a number of boost seconds lies, never nearer its start than a marker.
double BarLength(double seconds, float fullLength) {
  // A table without a maximum would divide by zero, so the share is then 0 and the result is the
  // minimum length.
  const int maxTime = Metadata::AdDouble().MaxTime();
  const double share = maxTime > 0 ? seconds / maxTime : 0;
  // With a maximum of 36000 seconds and a bar of 456, 9000 seconds give 0.25 * 456 = 114, while 0
  // seconds give 40 and 50000 give 456. The full length must be at least kMarkerMinX, because
  // std::clamp needs its lower bound not to exceed the upper one.
  return std::clamp(share * fullLength, double{kMarkerMinX}, double{fullLength});
}

// Gives null when there is no main screen, so callers test the result before using the button.
AdsTimeButton* X2Button() {
  MainUI* hub = TycoonFacade::mainUI();
  return hub != nullptr ? hub->btnAdsX2.Get() : nullptr;
}

}  // namespace

CW_COMPONENT(PopupAdsTime);

void PopupAdsTime::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("countLabel", countLabel);
  bind.Ref("remainActivationTimeLabel", remainActivationTimeLabel);
  bind.Ref("remainActivationTimeSlider", remainActivationTimeSlider);
  bind.Ref("maxActivationTimeLabel", maxActivationTimeLabel);
  bind.Ref("additionAmountLabel", additionAmountLabel);
  bind.Ref("playAdsButton", playAdsButton);
  bind.Ref("ConnectVipButton", ConnectVipButton);
  bind.Ref("availableContentObject", availableContentObject);
  bind.Ref("notAvailableContentObject", notAvailableContentObject);
  bind.Ref("AdsIconObject", AdsIconObject);
  bind.Ref("VipIconObject", VipIconObject);
  bind.Ref("objBoostInfo", objBoostInfo);
  bind.Ref("objBoostInfo_Active", objBoostInfo_Active);
  bind.Ref("lbBoostInfoTitle", lbBoostInfoTitle);
  bind.Ref("lbBoostInfo_Value_A", lbBoostInfo_Value_A);
  bind.Ref("lbBoostInfo_Value_B", lbBoostInfo_Value_B);
  bind.Ref("lbBoostInfo_Active", lbBoostInfo_Active);
  bind.Ref("spBoostInfo_Reward_A", markers[0]);
  bind.Ref("spBoostInfo_Reward_B", markers[1]);
  bind.Value("bar-length", remainActivationTimeSliderMaxLength);
  bind.Click("OnClickAds", &PopupAdsTime::OnClickAds);
  bind.Click("OnClickVip", &PopupAdsTime::OnClickVip);
  bind.Click("onClick_Reward_1", &PopupAdsTime::onClick_Reward_1);
  bind.Click("onClick_Reward_2", &PopupAdsTime::onClick_Reward_2);
}

void PopupAdsTime::ShowAdsTime() {
  Show();
  Init();
}

// Init and UpdateSlider call each other: UpdateSlider comes here when a reset is due, and Init
// calls it further down. StartNewDayIfDue must therefore leave no reset due, or the two would
// recurse without end.
void PopupAdsTime::Init() {
  GameAdManager::Instance().ReportCustomEvent(GameAdManager::EVENT_ID_RewardedVideoEntryAdScenario);
  UserData& record = Me::Home();
  // The day turns first, so that the first opening after midnight offers the new day's views.
  BoostMilestones::StartNewDayIfDue(record);
  remainCount = record.remainAdActivationCount;
  const AdDoubleInfo& steps = Metadata::AdDouble();
  // With no views left the next step is not looked up, and the amount to add is 0.
  if (remainCount <= 0) {
    additionAmount = 0;
  } else {
    const AdDoubleRow* next = steps.GetInfo(record.GetAdActivationTimeIndex());
    additionAmount = next != nullptr ? next->Time : kMissingStepSeconds;
  }
  multiplierActivationTime = record.MultiplierActivationTime();

  maxActivationTimeLabel->SetText(Format("{0}h", steps.GetMaxTimeHour()));
  // The division drops part hours: a first step of 5400 seconds is shown as 1. An empty table
  // shows 0.
  const int oneTime = steps.GetDataCount() > 0 ? steps.OrderList()[0].Time / kSecondsPerHour : 0;
  countLabel->SetText(std::to_string(remainCount));
  additionAmountLabel->SetText("+ " + TimeUtil::GetTimeStringFromIntSec(additionAmount));
  DrawButtons();
  // Must come before UpdateSlider, which replaces this title with the active one while a boost
  // runs. The other way round, the title for the idle state would win.
  lbBoostInfoTitle->SetText(LocalizeFormat("popup_ad_double_subtitle1", oneTime));
  UpdateSlider();
  DrawPreview();
  // Fills rewardInfos, which drawReward reads straight after and ClaimMilestone reads on a tap, so
  // the order of these two calls matters.
  PlaceMarkers();
  drawReward();
  GameAdManager::Instance().ShowBanner();
}

void PopupAdsTime::DrawButtons() {
  const bool canPlay = remainCount != 0;
  const bool isVip = Me::Home().IsAdsSkipActive();
  playAdsButton->SetEnabled(canPlay);
  // A VIP sees neither the added time nor the video icon; the VIP icon takes its place as long as
  // views are left.
  SetActive(additionAmountLabel, !isVip);
  AdsIconObject->SetActive(!isVip);
  VipIconObject->SetActive(isVip && canPlay);
  playAdsButton->SetNormalSprite(isVip ? "Btn_Upgrade_4" : "Btn_Upgrade_3");
  availableContentObject->SetActive(canPlay);
  notAvailableContentObject->SetActive(!canPlay);
  ConnectVipButton->SetActive(!isVip && !TycoonFacade::IsChinese());
}

// Shows the gold of the first step's seconds beside the same gold times Ad_Double_value, so the
// two labels differ by the boost alone. An empty table previews 0 seconds.
void PopupAdsTime::DrawPreview() {
  const AdDoubleInfo& steps = Metadata::AdDouble();
  const int firstStep = steps.GetDataCount() > 0 ? steps.OrderList()[0].Time : 0;
  const BigInt gold = Me::Home().CurrentStageData->GetOfflineGoldTemp(
      firstStep, /*autoMgrCheck=*/true, /*isAllEquip=*/false);
  lbBoostInfo_Value_A->SetText(Util::ConvertNumberToShort(gold));
  lbBoostInfo_Value_B->SetText(Util::ConvertNumberToShort(gold * Tuning().Ad_Double_value));
}

void PopupAdsTime::PlaceMarkers() {
  rewardInfos = BoostMilestones::Rows();
  for (int milestone = 0; milestone < BoostMilestones::kCount; ++milestone) {
    Object& marker = *markers[milestone];
    const AdDoubleRow* row = rewardInfos[milestone];
    marker.SetActive(row != nullptr);
    // A milestone without a row hides its marker and must be skipped, since the code below reads
    // the row.
    if (row == nullptr) continue;
    const std::int64_t threshold = BoostMilestones::Threshold(*row);
    // Uses the same scale as the slider, so the fill reaches a marker when the remaining time
    // equals its threshold. Low thresholds share the minimum position.
    const auto x = static_cast<float>(
        BarLength(static_cast<double>(threshold), remainActivationTimeSliderMaxLength));
    marker.SetLocalPosition({x, marker.LocalPosition().y});
    if (auto* label = marker.FindDescendant("Label_Time")->Get<Label>()) {
      label->SetText(Format("{0}h", threshold / kSecondsPerHour));
    }
    if (auto* icon = marker.FindDescendant("Icon")->Get<Sprite>()) {
      icon->SetPicture(ConstString::GetPointPassIconString(row->Reward_Type));
    }
  }
}

void PopupAdsTime::UpdateSlider(int /*remainTime*/) {
  UserData& record = Me::Home();
  // If the day turns while the window is open, the view count and step are out of date too, so the
  // whole window is drawn instead of the slider alone.
  if (record.IsResetAvailable()) return Init();
  const bool isBoosted = record.IsMultiplierActivated();
  objBoostInfo->SetActive(!isBoosted);
  objBoostInfo_Active->SetActive(isBoosted);
  if (isBoosted) lbBoostInfoTitle->SetKey("popup_ad_double_subtitle2");
  // Keeps a time below zero from reaching the labels and the bar.
  multiplierActivationTime = std::max(record.MultiplierActivationTime(), 0);
  const std::string time = TimeUtil::GetTimeStringFromIntSec(multiplierActivationTime);
  remainActivationTimeLabel->SetText(time);
  lbBoostInfo_Active->SetText(LocalizeFormat("popup_ad_double_boost_on", time));
  const double width =
      BarLength(static_cast<double>(multiplierActivationTime), remainActivationTimeSliderMaxLength);
  // The width is rounded to a whole number; the height stays as it is.
  remainActivationTimeSlider->SetSize(
      {static_cast<float>(std::lround(width)), remainActivationTimeSlider->Size().y});
}

void PopupAdsTime::drawReward() {
  const UserData& record = Me::Home();
  for (int milestone = 0; milestone < BoostMilestones::kCount; ++milestone) {
    Object& marker = *markers[milestone];
    if (rewardInfos[milestone] == nullptr) {
      marker.SetActive(false);
      continue;
    }
    // The check tells that the reward was taken, the other mark that it can be taken now.
    marker.FindDescendant("Sprite_Check")->SetActive(BoostMilestones::IsClaimed(record, milestone));
    marker.FindDescendant("Reward_Get")->SetActive(BoostMilestones::IsWaiting(record, milestone));
  }
}

void PopupAdsTime::OnClickAds() {
  // Asks the record rather than remainCount, which is only a copy from the last Init.
  if (!is_valid_popup() || Me::Home().remainAdActivationCount <= 0) return;
  const Handle<PopupAdsTime> self(this);
  GameAdManager::Instance().ShowVideo(
      [self] {
        if (self) self->OnVideoWatched();
      },
      [self] {
        // Without a reward the window closes and the record keeps its views and time.
        if (self) self->OnClickClose();
      });
}

void PopupAdsTime::OnVideoWatched() {
  UserData& record = Me::Home();
  // Uses the amount that Init worked out for the step shown to the player. Init may run again only
  // after both record changes, because it overwrites additionAmount with the following step's
  // time.
  record.AddMultiplierActivationTime(additionAmount);
  record.ReduceRemainAdActivationTime();
  if (AdsTimeButton* button = X2Button()) button->StartTimer();
  // Only an event game redraws the station, and only when the floor and its station exist.
  if (FactoryUI* floor = TycoonFacade::factoryUI(); floor != nullptr && IsEventGame()) {
    if (EventPointUI* station = floor->GetEventPointUI()) station->RedrawAll();
  }
  record.AddGold(1);
  ReportAdReward("double");
  Init();
}

void PopupAdsTime::ClaimMilestone(int milestone) {
  UserData& record = Me::Home();
  const AdDoubleRow* row = rewardInfos[milestone];
  // A claimed milestone ends here silently, so a repeated tap grants nothing more.
  if (!is_valid_popup() || row == nullptr || BoostMilestones::IsClaimed(record, milestone)) return;
  if (!BoostMilestones::IsWaiting(record, milestone)) {
    LogInfo("시간 부족");
    return;
  }
  (milestone == 0 ? record.MultiplierActivation_Reward_1 : record.MultiplierActivation_Reward_2) =
      true;
  RewardList rewards;
  TycoonHelper::AddRewardListItem(CurrentGameType(), rewards, row->Reward_Idx, row->Reward_Value,
                                  0);
  // The claimed flag is already set at this point, so the save below holds the flag and the reward
  // together.
  record.Grant(rewards);
  record.SaveData();

  // These stay empty unless the reward is a chest with a table row.
  std::string back, front, cover;
  if (DataIndex::IsChest(row->Reward_Idx)) {
    if (const auto* chest = Metadata::Chest().GetInfo(row->Reward_Idx)) {
      back = chest->BackImg;
      front = chest->FrontImg;
      cover = chest->CoverImg;
    }
  }
  // The list is moved away here, so it must have been granted before and must not be read
  // afterwards.
  TycoonFacade::mainUI()->OpenRewardPopup(std::move(rewards), /*isAdDoubleEnable=*/false, nullptr,
                                          back, front, cover);
  drawReward();
  if (AdsTimeButton* button = X2Button()) button->drawReddot();
}

void PopupAdsTime::OnClickVip() {
  if (!is_valid_popup()) return;
  TycoonFacade::mainUI()->OpenVipPopup(VipOffer::Row(VipOffer::Kind::Main), "2x_boost_popup",
                                       WhileAlive(this, [this] {
                                         // Closing the VIP popup without ad skipping active
                                         // changes nothing here, so the redraw is left out.
                                         if (Me::Home().IsAdsSkipActive()) Init();
                                       }));
}

void PopupAdsTime::OnClickClose() {
  RestoreBanner();
  if (!is_valid_popup() || IsCloseBlocked()) return;
  // Drops the x2 button's callback before closing, so its countdown stops calling for this
  // window's slider.
  if (AdsTimeButton* button = X2Button()) button->onSliderUpdate = nullptr;
  popup_base_ui::OnClickClose();
}

}  // namespace cw

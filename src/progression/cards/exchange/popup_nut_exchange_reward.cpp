/*
 * Plays the making of the nuts, then shows the amount and the buttons for an extra. `Show` stores
 * the reward and starts `PlayMaking`, which ends in `EndAni` to set the buttons. A finished video,
 * or a VIP's tap, leads to `setAdsReward`, where `isExtraPaid` lets the extra through once.
 */
#include "progression/cards/exchange/popup_nut_exchange_reward.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/anim/animator.h"
#include "engine/anim/particles.h"
#include "engine/anim/tween.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

constexpr float kMakingSeconds = 2;
constexpr float kBoxPause = 0.5f;
constexpr float kResultPause = 1;

// Asked anew at each use, because the status can change while this popup is open, through the VIP
// popup that it opens itself.
bool IsVip() { return Me::Home().IsAdsSkipActive(); }

}  // namespace

CW_COMPONENT(PopupNutExchangeReward);

void PopupNutExchangeReward::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("ani", ani);
  bind.Ref("lbLoadDesc", lbLoadDesc);
  bind.Ref("box", box);
  bind.Ref("twBox", twBox);
  bind.Ref("aniBox", aniBox);
  bind.Ref("boxPong", boxPong);
  bind.Ref("resultBox", resultBox);
  bind.Ref("twPResult", twPResult);
  bind.Refs("spRewardIcon", spRewardIcons);
  bind.Ref("lbRewardName", lbRewardName);
  bind.Ref("lbReward", lbReward);
  bind.Ref("adsDubbleIcon", adsDubbleIcon);
  bind.Ref("lbAdsValue", lbAdsValue);
  bind.Ref("btnAds", btnAds);
  bind.Ref("btnOK", btnOK);
  bind.Ref("btnVIP", btnVIP);
  bind.Ref("lbAdsBtnValue", lbAdsBtnValue);
  bind.Ref("lbVipBtnValue", lbVipBtnValue);
  bind.Click("OnClickAds", &PopupNutExchangeReward::OnClickAds);
  bind.Click("OnClickVIP", &PopupNutExchangeReward::OnClickVIP);
  bind.Click("OnClickOK", &PopupNutExchangeReward::OnClickOK);
}

void PopupNutExchangeReward::OnStart() { ReportVideoOffer(); }

void PopupNutExchangeReward::Show(int rewardValue) {
  Show();
  reward = rewardValue;
  const std::string itemName = ConstString::GetUpgradeItemName();
  const int multiplier = Tuning().Ad_exchange_value;
  for (const auto& icon : spRewardIcons) {
    icon->SetPicture(ConstString::GetIconString(DataIndex::UpgradeCardItem));
  }
  lbLoadDesc->SetText(LocalizeFormat("popup_exchange_make", itemName));
  lbRewardName->SetText(itemName);
  lbReward->SetText(Format("x{0}", reward));
  lbAdsValue->SetText(Format("x{0}", multiplier));
  lbAdsBtnValue->SetText(LocalizeFormat("popup_open_chest_btn_claim", multiplier));
  lbVipBtnValue->SetText(lbAdsBtnValue->Text());
  StartRoutine(PlayMaking());
}

Routine PopupNutExchangeReward::PlayMaking() {
  co_await Seconds(kMakingSeconds);
  ani->SetActive(false);
  box->SetActive(true);
  co_await Seconds(kBoxPause);
  // The box tween is restarted by hand and then polled once a frame. The result tween further down
  // is only waited for, after its box is switched on.
  twBox->Restart();
  while (twBox->IsPlaying()) co_await NextFrame();

  aniBox->SetTrigger("EndBox");
  boxPong->Play();
  resultBox->SetActive(true);
  // A VIP sees the multiplier mark already here, although the extra is paid only on the tap.
  adsDubbleIcon->SetActive(IsVip());
  while (twPResult->IsPlaying()) co_await NextFrame();
  co_await Seconds(kResultPause);
  EndAni();
}

void PopupNutExchangeReward::EndAni() {
  const bool hasVipButton = !TycoonFacade::IsChinese() && !isExtraPaid;
  btnVIP->SetActive(hasVipButton);
  btnAds->SetActive(!IsVip() && !isExtraPaid);
  // Before the extra is paid, a VIP has a single button: the VIP one, or OK where `IsChinese`
  // hides it. Other players get OK beside the video button. Once the extra is paid, OK alone is
  // left for everyone.
  btnOK->SetActive(!IsVip() || !hasVipButton);
}

void PopupNutExchangeReward::setAdsReward() {
  // Sets the flag and reads its old value in one step, so a second call pays nothing and reports
  // nothing.
  if (std::exchange(isExtraPaid, true)) return;
  // The exchange has already paid the reward once, so only the rest is added. With a reward of 10
  // and a multiplier of 3, the extra is 20 and the label reads x30. A multiplier of 0 or 1 adds
  // nothing.
  const int extra = reward * std::max(Tuning().Ad_exchange_value - 1, 0);
  Me::Home().AddItemCount(DataIndex::UpgradeCardItem, extra);
  lbReward->SetText(Format("x{0}", reward + extra));
  adsDubbleIcon->SetActive(true);
  boxPong->Play();
  EndAni();
  ReportAdReward("nutexchange");
}

void PopupNutExchangeReward::OnClickAds() {
  if (!is_valid_popup()) return;
  GameAdManager::Instance().ShowVideo(WhileAlive(this, [this] { setAdsReward(); }));
}

void PopupNutExchangeReward::OnClickVIP() {
  if (!is_valid_popup()) return;
  if (IsVip()) return OnClickOK();
  // The callback sets the buttons again, so a player who has become a VIP loses the video button.
  TycoonFacade::mainUI()->OpenVipPopup(Metadata::Shop().GetInfo(DataIndex::VipShopIndex),
                                       "nut_popup", WhileAlive(this, [this] { EndAni(); }));
}

void PopupNutExchangeReward::OnClickOK() {
  if (!is_valid_popup()) return;
  // Does nothing more if a video has already paid the extra.
  if (IsVip()) setAdsReward();
  OnClickClose();
}

}  // namespace cw

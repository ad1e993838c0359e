/*
 * Shows one of two reward panels, depending on whether a share would pay now, and hands a
 * localized message to the device's share function. After that call the cards are paid if the
 * record still allows it, and the window closes either way.
 */
#include "mainscreen/prompts/popup_share.h"

#include "engine/data/localization.h"
#include "engine/host/host.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/analytics/firebase_helper.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kRewardCopies = 3;

// Needs a live MainUI. The record is changed and saved before any window is touched, and the
// reward popup gets the very list that was granted, so it shows what was paid.
void PayShareReward() {
  UserData& record = Me::Home();
  MainUI& hub = *TycoonFacade::mainUI();
  const RewardList cards = TycoonHelper::GetStageManagerCard(kRewardCopies);
  record.Grant(cards);
  record.SetRecevedShareTime();
  // The share time is stored at once, so the cards must be too.
  record.SaveData();
  hub.OpenRewardPopup(cards);
  hub.UpdateShareBtn();
  FirebaseHelper::LogEventWithParameter(FirebaseHelper::LogType::INVITE, "reward",
                                        FirebaseHelper::Parameters{SeasonParameter()});
}

}  // namespace

CW_COMPONENT(PopupShare);

void PopupShare::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("rewardCashRoot", rewardCashRoot);
  bind.Ref("rewardAgainRoot", rewardAgainRoot);
  bind.Ref("lbRewardCash", lbRewardCash);
  bind.Click("onClickOk", &PopupShare::onClickOk);
  bind.Click("onClickNo", &PopupShare::onClickNo);
}

void PopupShare::Show() {
  popup_base_ui::Show();
  const bool pays = Me::Home().CheckShowSocialShare();
  lbRewardCash->SetText(Format("+ {0}", Tuning().share_reward_value));
  // One flag drives both roots, so exactly one of them is visible.
  rewardCashRoot->SetActive(pays);
  rewardAgainRoot->SetActive(!pays);
}

void PopupShare::onClickOk() {
  if (!is_valid_popup()) return;
  Host::Current().device.Share(
      Localize("str_share_title") + '\n' +
      Localize(TycoonFacade::IsChinese() ? "str_share_message_CN" : "str_share_message"));
  // Asked again instead of reusing the answer from Show, as the state may have changed while the
  // window was open. The result of Share plays no part in the payment.
  if (Me::Home().CheckShowSocialShare()) PayShareReward();
  OnClickClose();
}

}  // namespace cw

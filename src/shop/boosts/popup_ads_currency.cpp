/*
 * Draws the balloon's offer and pays it out after a video. Show stores the reward and level, Draw
 * fixes the amounts and pictures for them, and a claim later pays the stored amount without
 * working it out again. The VIP button takes the same path as the video button once ad skipping is
 * active, and otherwise opens the VIP offer. Turning on the x2 switch goes through the boost popup
 * and back into Show, which draws the offer afresh.
 */
#include "shop/boosts/popup_ads_currency.h"

#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_type.h"
#include "core/util.h"
#include "engine/anim/rig.h"
#include "engine/base/color.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/analytics/firebase_helper.h"
#include "progression/ad_reports.h"
#include "shop/boosts/fly_reward.h"
#include "shop/vip/vip_offer.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {
namespace {

constexpr int kFlyingIcons = 10;
constexpr float kIconSpread = 1;
constexpr Vec2 kKnobOn{55, 0};
constexpr Vec2 kKnobOff{-55, 0};
constexpr Color kSwitchOn = Color::FromBytes(120, 240, 100);
constexpr Color kSwitchOff = Color::FromBytes(212, 179, 149);
constexpr Color kOutlineOn = Color::FromBytes(0, 150, 0);
constexpr Color kOutlineOff = Color::FromBytes(202, 69, 9);

bool IsNuts(int rewardIdx) { return rewardIdx == DataIndex::UpgradeCardItem; }

}  // namespace

CW_COMPONENT(PopupAdsCurrency);

// The A side and the normal button are optional, so code that uses them checks the handle or goes
// through the SetActive helper. The B side is required and is used without a check.
void PopupAdsCurrency::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.OptionalRef("spineIcon_A", spineIcon_A);
  bind.Ref("spineIcon_B", spineIcon_B);
  bind.OptionalRef("spRewardIcon_A", spRewardIcon_A);
  bind.Ref("spRewardIcon_B", spRewardIcon_B);
  bind.OptionalRef("spRewardIcon_A_X2", spRewardIcon_A_X2);
  bind.Ref("spRewardIcon_B_X2", spRewardIcon_B_X2);
  bind.OptionalRef("lbRewardValue_A", lbRewardValue_A);
  bind.Ref("lbRewardValue_B", lbRewardValue_B);
  bind.Ref("lbX2", lbX2);
  bind.Ref("objMarkX2", objMarkX2);
  bind.Ref("spX2_BG", spX2_BG);
  bind.Ref("spX2_Icon", spX2_Icon);
  bind.OptionalRef("btnNORMAL", btnNORMAL);
  bind.Ref("btnADS", btnADS);
  bind.Ref("btnVIP", btnVIP);
  bind.Ref("vipBanner", vipBanner);
  bind.Click("OnClickAds", &PopupAdsCurrency::OnClickAds);
  bind.Click("OnClickVip", &PopupAdsCurrency::OnClickVip);
  bind.Click("OnClick_X2", &PopupAdsCurrency::OnClick_X2);
}

void PopupAdsCurrency::OnCreate() { ReportVideoOffer(); }

void PopupAdsCurrency::Show(int rewardIdx, int level) {
  popup_base_ui::Show();
  // Both fields must be set before Draw, which picks the reward and the animation from them. The
  // x2 switch comes back through here with the same values, so nuts or gold are worked out anew
  // and the open event is logged again.
  rIdx = rewardIdx;
  flyLevel = level;
  Draw();
  FirebaseHelper::LogEvent(FirebaseHelper::LogType::AD,
                           IsNuts(rIdx) ? "fly_nut_popup_open" : "fly_popup_open");
}

void PopupAdsCurrency::Draw() {
  const bool isBoosted = Me::Home().IsMultiplierActivated();
  // The x2 marks are cleared first because the same window can be drawn more than once; only the
  // boosted gold branch turns them on again.
  SetActive(spRewardIcon_A_X2, false);
  spRewardIcon_B_X2->SetActive(false);
  drawX2(false);
  const StageData& stage = *Me::Home().CurrentStageData;
  std::string clipBase;
  if (IsNuts(rIdx)) {
    const std::string icon = ConstString::GetIconString(DataIndex::UpgradeCardItem);
    if (spRewardIcon_A) spRewardIcon_A->SetPicture(icon);
    spRewardIcon_B->SetPicture(icon);
    // One roll feeds both sides, so A and B show the same number. The stored value is the one
    // paid, since another roll could differ from what the label says.
    rValue_A = rValue_B = FlyReward::NutAmount(stage);
    // The boost does not change nuts, so their offer hides the switch and keeps the x2 mark off.
    spX2_BG->Owner().SetActive(false);
    clipBase = IsEventGame() ? "Ad_Seed_Idle" : "Ad_Nut_Idle";
    isMarkX2 = false;
  } else if (rIdx == FlyReward::kGold) {
    if (spRewardIcon_A) spRewardIcon_A->SetPicture(ConstString::StrCoinImage);
    spRewardIcon_B->SetPicture(ConstString::StrCoinImage);
    rValue_A = rValue_B = FlyReward::GoldAmount(stage, isBoosted);
    if (isBoosted) {
      SetActive(spRewardIcon_A_X2, true);
      drawX2(true);
    }
    spX2_BG->Owner().SetActive(true);
    clipBase = "Ad_Money_Idle";
    isMarkX2 = isBoosted;
  } else {
    // Another reward id leaves the clip name empty, so the animations below are skipped and the
    // amounts keep their former values.
    isMarkX2 = isBoosted;
  }

  if (!clipBase.empty()) {
    // Levels count from 1 and clip numbers from 0: level 1 with gold plays "Ad_Money_Idle0" on
    // side A. Side B ignores the level and plays "Ad_Money_Idle3" when boosted, "Ad_Money_Idle2"
    // when not.
    if (spineIcon_A) spineIcon_A->Play(clipBase + std::to_string(flyLevel - 1), /*loop=*/true);
    spineIcon_B->Play(clipBase + (isMarkX2 ? "3" : "2"), /*loop=*/true);
  }
  if (lbRewardValue_A) lbRewardValue_A->SetText(Util::ConvertNumberToShort(rValue_A));
  lbRewardValue_B->SetText(Util::ConvertNumberToShort(rValue_B));
  objMarkX2->SetActive(isMarkX2);
  drawButton();
}

// Changes only the look of the switch; isMarkX2, which decides whether a tap on it does something,
// is set by Draw.
void PopupAdsCurrency::drawX2(bool on) {
  SetActive(spRewardIcon_A_X2, on);
  spRewardIcon_B_X2->SetActive(false);
  spX2_Icon->SetLocalPosition(on ? kKnobOn : kKnobOff);
  lbX2->SetText(on ? "On" : "Off");
  spX2_BG->SetTint(on ? kSwitchOn : kSwitchOff);
  lbX2->SetOutlineColor(on ? kOutlineOn : kOutlineOff);
}

void PopupAdsCurrency::drawButton() {
  const bool isVip = Me::Home().IsAdsSkipActive();
  const bool isRegion = TycoonFacade::IsChinese();
  btnVIP->SetActive(isVip && !isRegion);
  // This is the exact opposite of the VIP button's condition, so one of the two claim buttons is
  // shown at a time. Where IsChinese holds, even a VIP gets the video button and no banner.
  btnADS->SetActive(!isVip || isRegion);
  vipBanner->SetActive(!isVip && !isRegion);
  SetActive(btnNORMAL, false);
  SetActive(spineIcon_A, false);
  // Side A is hidden, so side B moves to the middle and keeps its height.
  spineIcon_B->Owner().SetLocalPosition({0, spineIcon_B->Owner().LocalPosition().y});
}

void PopupAdsCurrency::OnClickAds() {
  // Only one claim: the window stays tappable while it closes.
  if (!is_valid_popup() || isAdsPlayed) return;
  // Set before the video starts, so that a second tap cannot start another claim while the first
  // is pending.
  isAdsPlayed = true;
  const Handle<PopupAdsCurrency> self(this);
  GameAdManager::Instance().ShowVideo(
      [self] {
        // The popup may be gone by the time the video ends, so the handle is tested before use.
        if (!self) return;
        self->setReward(/*typeB=*/true);
        // Calls the base close directly: the override would clear isAdsPlayed and open the way to
        // a second claim during closing.
        self->popup_base_ui::OnClickClose();
      },
      [self] {
        if (self) self->popup_base_ui::OnClickClose();
      });
}

void PopupAdsCurrency::OnClickVip() {
  if (!is_valid_popup()) return;
  if (Me::Home().IsAdsSkipActive()) return OnClickAds();
  const ShopRow* row = VipOffer::Row(VipOffer::Kind::Main);
  if (row == nullptr) return;
  TycoonFacade::mainUI()->OpenVipPopup(row,
                                       rIdx != FlyReward::kGold ? "flynut_popup" : "flyad_popup",
                                       WhileAlive(this, [this] { drawButton(); }));
}

void PopupAdsCurrency::OnClick_X2() {
  // An offer that is already doubled has nothing more to gain from the boost popup.
  if (!is_valid_popup() || isMarkX2) return;
  // Shown again once the boost is settled, its amount drawn for it.
  TycoonFacade::mainUI()->OpenAdsTimePopup(WhileAlive(this, [this] { Show(rIdx, flyLevel); }));
}

void PopupAdsCurrency::setReward(bool typeB) {
  UserData& record = Me::Home();
  const BigInt& amount = typeB ? rValue_B : rValue_A;
  MainUI* hub = TycoonFacade::mainUI();
  // Stays empty for an id that is neither gold nor nuts; then nothing is added and no ad reward is
  // reported.
  std::string_view word;
  if (rIdx == FlyReward::kGold) {
    record.AddGold(amount);
    if (hub != nullptr) hub->SpreadGoldObjects(kFlyingIcons, kIconSpread, true);
    word = "fly";
  } else if (IsNuts(rIdx)) {
    record.AddItemCount(DataIndex::UpgradeCardItem, amount.ToInt());
    if (hub != nullptr) hub->SpreadNutObjects(kFlyingIcons, kIconSpread, true);
    word = "fly_nut";
  }
  if (typeB && !word.empty()) ReportAdReward(word);
}

void PopupAdsCurrency::OnClickClose() {
  isAdsPlayed = false;
  if (!is_valid_popup() || IsCloseBlocked()) return;
  popup_base_ui::OnClickClose();
}

}  // namespace cw

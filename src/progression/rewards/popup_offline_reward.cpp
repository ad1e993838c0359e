/*
 * Shows the gold earned while away and settles it through one of three routes: plain claim, video
 * or gems. Show notes the ad-skip state and hands over to UpdateShow, which stores the gold and
 * the gem price that the click handlers use later. Every route ends in Pay, which sets isReward,
 * and the handlers test that flag first, so a second click or a late video answer cannot pay
 * again.
 */
#include "progression/rewards/popup_offline_reward.h"

#include <algorithm>
#include <cmath>

#include "core/data_index.h"
#include "core/time_util.h"
#include "core/util.h"
#include "engine/data/truncate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/game_ad_manager.h"
#include "progression/ad_reports.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/shop_info.h"
#include "ui/sound/sound_manager.h"

namespace cw {
namespace {

constexpr int kFlyingCoins = 10;
constexpr float kCoinSpread = 1;

}  // namespace

CW_COMPONENT(PopupOfflineReward);

void PopupOfflineReward::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("LabelPrice", LabelPrice);
  bind.Ref("offlineTimeLabel", offlineTimeLabel);
  bind.Ref("offlineRewardAvailableContent", offlineRewardAvailableContent);
  bind.Ref("offlineRewardNotAvailableContent", offlineRewardNotAvailableContent);
  bind.Ref("getLabel", getLabel);
  bind.Ref("showAdButton", showAdButton);
  bind.Ref("adMultiplierLabel", adMultiplierLabel);
  bind.Ref("spendGemButton", spendGemButton);
  bind.Ref("gemMultiplierLabel", gemMultiplierLabel);
  bind.Ref("gemPriceLabel", gemPriceLabel);
  bind.Ref("vipBanner", vipBanner);
  bind.Ref("adsIcon", adsIcon);
  bind.Ref("vipIcon", vipIcon);
  bind.Click("OnClickGet", &PopupOfflineReward::OnClickGet);
  bind.Click("OnClickAds", &PopupOfflineReward::OnClickAds);
  bind.Click("OnClickSpendGem", &PopupOfflineReward::OnClickSpendGem);
  bind.Click("OnClickBanner", &PopupOfflineReward::OnClickBanner);
}

void PopupOfflineReward::OnCreate() { ReportVideoOffer(); }

std::optional<int> PopupOfflineReward::GemPrice(int seconds, const ShopRow* timeWarp) {
  // Also keeps the division below from a zero divisor.
  if (timeWarp == nullptr || timeWarp->ItemValue <= 0) return std::nullopt;
  const float warps = static_cast<float>(seconds) / static_cast<float>(timeWarp->ItemValue);
  // For a warp of 7200 seconds at 5 gems, 3600 seconds make 0.5 warps and 2.5 gems, which rounds
  // to 2; 10800 seconds make 7.5 gems, which rounds to 8.
  return Truncate(std::nearbyint(warps * static_cast<float>(timeWarp->PriceValue)));
}

void PopupOfflineReward::Show(int sec, int etcRewardSec, const BigInt& price) {
  Show();
  Me::Home().OnOfflinePopupOpened();
  // Must be read before UpdateShow, whose DrawButtons picks the ad button's sprite from it.
  isAdsSkipActivated = Me::Home().IsAdsSkipActive();
  adsIcon->SetActive(!isAdsSkipActivated);
  vipIcon->SetActive(isAdsSkipActivated);
  UpdateShow(sec, etcRewardSec, price);
  DrawBanner();
}

void PopupOfflineReward::UpdateShow(int sec, int etcRewardSec, const BigInt& price) {
  rewardPrice = price;
  const bool isRewardAvailable = price > 0;
  // The gem price covers both spans of time, uncapped, while the time label further down shows
  // only `sec`, cut to one day.
  const std::optional<int> gemPrice =
      GemPrice(sec + etcRewardSec, Metadata::Shop().GetInfo(basisTimewarpItemIndex));
  currentGemPrice = gemPrice.value_or(0);

  offlineRewardAvailableContent->SetActive(isRewardAvailable);
  offlineRewardNotAvailableContent->SetActive(!isRewardAvailable);
  getLabel->SetKey(isRewardAvailable ? "btn_claim" : "popup_notice_btn_ok");
  SetActive(showAdButton, isRewardAvailable);
  // Without a price currentGemPrice is 0, which is no real offer, so the button is hidden.
  SetActive(spendGemButton, isRewardAvailable && gemPrice);
  LabelPrice->SetText(Util::ConvertNumberToShort(price));
  offlineTimeLabel->SetText(
      TimeUtil::GetTimeHMSStringFromIntSec(std::min(sec, kSecondsPerDay), /*isSecAvailable=*/true));
  DrawButtons();
}

bool PopupOfflineReward::HasEnoughGems() const { return Me::Home().GetCash() >= currentGemPrice; }

void PopupOfflineReward::DrawButtons() {
  adMultiplierLabel->SetText(Format("x{0}", Tuning().Ad_offline_double_value));
  showAdButton->SetNormalSprite(isAdsSkipActivated ? "Btn_Upgrade_4" : "Btn_Upgrade_3");
  gemMultiplierLabel->SetText(Format("x{0}", Gem_offline_double_value));
  gemPriceLabel->SetText(FormatValue(currentGemPrice));
  spendGemButton->SetNormalSprite(HasEnoughGems() ? "Btn_Upgrade_0" : "Btn_Upgrade_1");
}

void PopupOfflineReward::DrawBanner() {
  // Reads the live state and not isAdsSkipActivated, so the banner goes once the VIP offer has
  // been bought from this popup.
  vipBanner->SetActive(!TycoonFacade::IsChinese() && !Me::Home().IsAdsSkipActive());
}

void PopupOfflineReward::Pay(int multiplier, Vec2 source) {
  // Set before anything else, so that whatever runs from here on already finds the offer settled.
  isReward = true;
  Me::Home().AddGold(rewardPrice * multiplier);
  Me::Home().OnOfflinePopupClosed();
  // Saved after the gold and the closing are recorded, so that one save holds both. Gems spent by
  // OnClickSpendGem are in it too, as they are taken before Pay.
  Me::Home().SaveData();
  // With nothing earned the popup still closes through here, but without coins or sound.
  if (rewardPrice > 0) {
    TycoonFacade::mainUI()->SpreadGoldObjects(source, kFlyingCoins, kCoinSpread, true);
    SoundManager::Play("reward_01");
  }
  popup_base_ui::OnClickClose();
}

void PopupOfflineReward::OnClickGet() {
  if (isReward) return;
  FirebaseHelper::LogEventWithParameter("m_offline", {StageParameter(), SeasonParameter()});
  Pay(1, Owner().WorldPosition());
}

void PopupOfflineReward::OnClickClose() {
  if (isReward) return popup_base_ui::OnClickClose();
  // Leaving without a choice counts as the plain claim; Pay then closes the popup through the base
  // class.
  OnClickGet();
}

void PopupOfflineReward::OnClickAds() {
  if (isReward) return;
  // Wraps a payment step as a callback for the ad manager. It holds a handle and not a bare
  // pointer, since the popup may be gone when the answer comes.
  const auto thenCall = [self = Handle(this)](void (PopupOfflineReward::*step)()) {
    return [self, step] {
      // Comes before the check of the handle, because the dim lies on the main screen and would
      // stay there if the popup had gone.
      Ports::MainScreen().SetLoadingDim(false);
      if (self && !self->isReward) (*self.*step)();
    };
  };
  Ports::MainScreen().SetLoadingDim(true);
  // The second callback falls back to the plain claim, so a video that pays nothing extra still
  // gives the gold once.
  GameAdManager::Instance().ShowVideo(thenCall(&PopupOfflineReward::PayForVideo),
                                      thenCall(&PopupOfflineReward::OnClickGet));
}

void PopupOfflineReward::PayForVideo() {
  ReportAdReward("offline");
  Pay(Tuning().Ad_offline_double_value, showAdButton->Owner().WorldPosition());
}

void PopupOfflineReward::OnClickSpendGem() {
  if (isReward) return;
  if (!HasEnoughGems()) {
    // Nothing is paid on this path. Coming back from the shop only redraws the buttons, and the
    // player has to press again.
    TycoonFacade::mainUI()->OpenShopPopup(/*isShowArrows=*/false,
                                          WhileAlive(this, [this] { OnReturnFromShop(); }),
                                          FocusTapIndexData::Currency);
    return;
  }
  FirebaseHelper::LogEventWithParameter(
      FirebaseHelper::LogType::SPEND, "gem",
      TycoonHelper::GetSpendParam(currentGemPrice, "offline", /*gem=*/true));
  Me::Home().AddItemCount(DataIndex::CashIdx, -currentGemPrice);
  // Gold of 100 pays 300 here.
  Pay(Gem_offline_double_value, spendGemButton->Owner().WorldPosition());
}

void PopupOfflineReward::OnReturnFromShop() { DrawButtons(); }

void PopupOfflineReward::OnBannerClosed() { DrawBanner(); }

void PopupOfflineReward::OnClickBanner() {
  if (isReward) return;
  TycoonFacade::mainUI()->OpenVipPopup(Metadata::Shop().GetInfo(DataIndex::VipShopIndex),
                                       "offline_banner",
                                       WhileAlive(this, [this] { OnBannerClosed(); }));
}

}  // namespace cw

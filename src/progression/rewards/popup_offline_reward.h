#pragma once

#include <optional>

#include "engine/data/big_int.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Button;
class Label;
struct ShopRow;

/// Offers the gold of the time away: once, multiplied for a video, or tripled for gems. However the
/// popup is left, it pays exactly once.
class PopupOfflineReward : public popup_base_ui {
 public:
  static constexpr int Gem_offline_double_value = 3;
  /// The shop's time warp whose rate prices the time away.
  static constexpr int basisTimewarpItemIndex = 102002;

  /// Rounded half to even. Nothing for a row that sells no time.
  static std::optional<int> GemPrice(int seconds, const ShopRow* timeWarp);

  using popup_base_ui::Show;
  void Show(int sec, int etcRewardSec, const BigInt& price);
  /// Replaces the offer.
  void UpdateShow(int sec, int etcRewardSec, const BigInt& price);
  bool HasPaid() const { return isReward; }

  void OnClickGet();
  void OnClickAds();
  void OnClickSpendGem();
  void OnClickBanner();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  bool HasEnoughGems() const;
  void DrawButtons();
  /// The gems may have been bought meanwhile.
  void OnReturnFromShop();
  /// The VIP offer may have been bought meanwhile.
  void OnBannerClosed();
  void DrawBanner();
  void PayForVideo();
  /// The coins fly from `source`, a world position.
  void Pay(int multiplier, Vec2 source);

  Handle<Label> LabelPrice;
  Handle<Label> offlineTimeLabel;
  Handle<Object> offlineRewardAvailableContent;
  Handle<Object> offlineRewardNotAvailableContent;
  Handle<Label> getLabel;
  Handle<Button> showAdButton;
  Handle<Label> adMultiplierLabel;
  Handle<Button> spendGemButton;
  Handle<Label> gemMultiplierLabel;
  Handle<Label> gemPriceLabel;
  Handle<Object> vipBanner;
  Handle<Object> adsIcon;
  Handle<Object> vipIcon;

  BigInt rewardPrice;
  int currentGemPrice = 0;
  bool isReward = false;
  /// As it was when the popup opened.
  bool isAdsSkipActivated = false;
};

}  // namespace cw

#pragma once

#include "shop/cells/popup_shop_base_item.h"
#include "ui/second_ticker.h"

namespace cw {

class Button;
class Label;

/// A few gems for a video, every so often. They and their timer belong to the main game's record.
class PopupShopOfferwallItem : public PopupShopBaseItem {
 public:
  void onClick_AdsReward();
  /// No offer wall is connected, so it does nothing.
  void onClick_Offerwall() {}

  void Bind(Binder& bind) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void Redraw();

  Handle<Object> spDot;
  Handle<Label> lbAdsValue;
  Handle<Label> lbAdsReward;
  Handle<Button> btnAds;
  SecondTicker ticker{SecondTicker::Excess::Carry};
};

}  // namespace cw

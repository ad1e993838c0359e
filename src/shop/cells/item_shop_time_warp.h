#pragma once

#include <string_view>

#include "engine/data/big_int.h"
#include "shop/cells/popup_shop_base_item.h"
#include "state/ports.h"
#include "ui/second_ticker.h"

namespace cw {

class Label;
class ShopPriceButton;
class Sprite;

/// Pays at once the gold that the factory would earn in a span of time.
class ItemShopTimeWarp : public PopupShopBaseItem {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/TimeWarpCell";

  /// As things stand now. The part of the span that the boost covers counts twice.
  static BigInt RewardOf(const ShopRow& row);

  void Init(const ShopRow* row) override;
  void OnClickBuy() override;

  void Bind(Binder& bind) override;

 protected:
  /// A free time warp whose wait is over.
  bool isAdsAvailable = false;

 private:
  /// The cell may be gone by then.
  static void OnBuyComplete(const Handle<ItemShopTimeWarp>& cell, const ShopRow& row,
                            PurchaseResult result);
  void OnEnable() override;
  void OnUpdate() override;
  void DrawPrice();

  Handle<Sprite> item2DSprite;
  Handle<ShopPriceButton> buyButton;
  Handle<Label> rewardTimeLabel;
  Handle<Label> lbDuration;
  Handle<Label> rewardStageCurrencyLabel;
  Handle<Object> rewardStageCurrencyObject;
  bool isCountingDown = false;
  SecondTicker ticker;
};

}  // namespace cw

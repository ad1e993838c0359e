#pragma once

#include <string_view>

#include "engine/base/color.h"
#include "ui/popup/popup_base_ui.h"
#include "ui/second_ticker.h"

namespace cw {

class ChestUI;
class Label;
class ShopPriceButton;
struct ShopRow;

/// Shows what a chest holds, and asks whether to buy it.
class PopupBuyChest : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupBuyChest";

  using popup_base_ui::Show;
  /// `title` shows only in a template that has a `LabelTitle`.
  void Show(std::string_view title, const ShopRow& shopInfo, int priceType, int priceValue,
            int time_idx, Color bannerColor, Color outlineColor, Action onBuy);
  void OnClickBuy();
  void OnClickClose() override;

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;

  Handle<Label> LabelTitle;
  Handle<ChestUI> chestUI;
  Handle<ShopPriceButton> BtnPurchase;
  Action onEventBuy;
  /// Set for a free chest.
  Action drawCountdown;
  SecondTicker ticker;
};

}  // namespace cw

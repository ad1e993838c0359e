#pragma once

#include <string_view>

#include "shop/packages/package_item_manager.h"
#include "state/ports.h"
#include "ui/popup/popup_base_ui.h"

namespace cw {

class Label;
class Sprite;

/// The master chef pack: a rotating offer with a view of its own, as a popup and as the shop's
/// first package page.
class PopupRareCardPack : public popup_base_ui {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/PopupRareCardPack";
  static constexpr std::string_view kPageTemplate = "Prefabs/UI/Popup/Shop/RareCardPage";

  /// Fills the view from the current offer; `shop` tells where it is shown.
  void showRareCardPack(bool shop);
  void UpdateTime(int time);
  void OnClickBuy();

  /// Closes the host, when the offer ends or is bought.
  Action OnClose;

  void Bind(Binder& bind) override;

 private:
  static void OnBuyCompelete(const Handle<PopupRareCardPack>& view, int packageIdx, bool shop,
                             PurchaseResult result);
  void OnEnable() override;
  void OnDisable() override;

  Handle<Object> lbPackEvent;
  Handle<Label> lbTitle;
  Handle<Label> lbTime;
  Handle<Label> lbReward;
  Handle<Label> lbRewardBox;
  Handle<Label> lbPrice;
  Handle<Label> lbExtra;
  Handle<Sprite> spExtra;
  Handle<Sprite> spBox;
  bool _shop = false;
  OfferCountdown countdown;
};

}  // namespace cw

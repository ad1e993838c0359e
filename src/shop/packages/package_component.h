#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "shop/packages/package_item_manager.h"
#include "state/ports.h"

namespace cw {

class Label;
class ShopSticker;
class Sprite;

/// The page of the running offer: a chest, a currency beside it, the time left and the price. A
/// popup hosts it, and so does the shop's package tab.
class PackageComponent : public Component {
 public:
  /// Fills the page from the current offer; `shop` tells where it is shown.
  void SetData(bool shop);
  void UpdateTime(int time);
  void OnClickBuy();

  /// Closes the host, when the offer ends or is bought.
  Action OnClose;

  void Bind(Binder& bind) override;

 private:
  static void OnBuyCompelete(const Handle<PackageComponent>& view, int packageIdx, bool shop,
                             PurchaseResult result);
  void OnEnable() override;
  void OnDisable() override;
  void DrawChest(int chestIdx);

  Handle<Label> popupTitleLabel;
  Handle<Label> bargainPriceLabel;
  Handle<Label> bargainLimitTimeLabel;
  Handle<Label> lbBoxCnt;
  Handle<Label> lbReward;
  std::vector<Handle<Label>> lbChestReward;
  std::vector<Handle<Sprite>> spChestReward;
  Handle<Label> lbChestReward_0;
  /// With the highlight text.
  Handle<ShopSticker> spMark;
  Handle<Sprite> spReward;
  Handle<Sprite> spChestReward_0;
  Handle<Sprite> spBox;
  bool _shop = false;
  OfferCountdown countdown;
};

}  // namespace cw

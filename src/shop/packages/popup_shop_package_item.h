#pragma once

#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "state/ports.h"

namespace cw {

class Label;
class Sprite;
struct PackageRow;

/// A fixed package of the shop's package tab: no time limit and no purchase limit.
class PopupShopPackageItem : public Component {
 public:
  static constexpr std::string_view kTemplate = "Prefabs/UI/Popup/Shop/PackagePage";

  /// Draws the package of the current game with that id; the page hides without one.
  void showShopPackageItem(int packIdx);
  void OnClickBuy();

  Action OnClose;

  void Bind(Binder& bind) override;

 private:
  static void OnBuyCompelete(const Handle<PopupShopPackageItem>& page, const PackageRow& package,
                             PurchaseResult result);
  void DrawPrice();
  void DrawRewards();

  Handle<Label> lbTitle;
  std::vector<Handle<Sprite>> spReward;
  std::vector<Handle<Label>> lbReward_Value;
  Handle<Object> objOriginLine;
  Handle<Label> lbOriginPrice;
  Handle<Label> lbPrice;
  const PackageRow* _packInfo = nullptr;
};

}  // namespace cw

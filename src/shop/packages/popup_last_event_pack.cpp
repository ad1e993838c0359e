/*
 * Shows the last-event pack and sells it. showLastEventPack fills the labels from the package row
 * and the shop row it points to; OnClickBuy hands the shop row to the store, whose answer arrives
 * in the static OnBuyCompelete.
 */
#include "shop/packages/popup_last_event_pack.h"

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/cells/shop_sticker.h"
#include "shop/packages/package_look.h"
#include "shop/packages/package_purchase.h"
#include "shop/store/in_app_purchase_manager.h"
#include "tables/metadata.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

// Fixed instead of taken from the current game, so the pack is found while the main game is shown
// too.
constexpr int kEventPackageType = 1;

const PackageRow* PackRow() {
  return Metadata::Package().GetData(kEventPackageType, DataIndex::LastPassPackIdx);
}

const ShopRow* PackShopRow() {
  const PackageRow* row = PackRow();
  return row != nullptr ? Metadata::Shop().GetInfo(row->shopidx) : nullptr;
}

}  // namespace

CW_COMPONENT(PopupLastEventPack);

void PopupLastEventPack::Bind(Binder& bind) {
  popup_base_ui::Bind(bind);
  bind.Ref("lbTitle", lbTitle);
  bind.Ref("lbReward_1", lbReward_1);
  bind.Ref("lbReward_2", lbReward_2);
  bind.Ref("lbPrice", lbPrice);
  bind.Ref("lbPrice_Be", lbPrice_Be);
  bind.Ref("objOriginLine", objOriginLine);
  bind.Ref("lbEventText", lbEventText);
  bind.Click("OnClickBuy", &PopupLastEventPack::OnClickBuy);
}

void PopupLastEventPack::showLastEventPack() {
  Show();
  lbEventText->SetActive(IsEventGame());
  const PackageRow* row = PackRow();
  const ShopRow* shopRow = PackShopRow();
  if (row == nullptr || shopRow == nullptr) return;

  lbTitle->SetKey(row->PackageName);
  if (auto* sticker = Owner().GetInChildren<ShopSticker>(Search::All)) sticker->Show(*shopRow);
  PackageLook::DrawPrices(*shopRow, *lbPrice, *lbPrice_Be, *objOriginLine);

  // Rewards are summed into two figures: 300 nuts with two other rewards of 5 and 2 read x300 and
  // x7.
  int nuts = 0;
  int others = 0;
  for (const PackageRow::Reward& reward : row->Rewards) {
    (DataIndex::IsNut(reward.rewardType) ? nuts : others) += reward.rewardValue;
  }
  lbReward_1->SetText(PackageLook::Times(others));
  lbReward_2->SetText(PackageLook::Times(nuts));
}

void PopupLastEventPack::OnClickBuy() {
  const ShopRow* shopRow = PackShopRow();
  if (!is_valid_popup() || shopRow == nullptr) return;
  // Stays on until the store answers; OnBuyCompelete turns it off.
  TycoonFacade::mainUI()->ActiveLoadingDimObject(true);
  // The callback holds a handle and not a bare pointer, because the popup may be gone when the
  // answer comes; the handle then tests false.
  InAppPurchaseManager::BuyProductID(
      shopRow, [view = Handle<PopupLastEventPack>(this)](PurchaseResult result) {
        OnBuyCompelete(view, result);
      });
}

void PopupLastEventPack::OnBuyCompelete(const Handle<PopupLastEventPack>& view,
                                        PurchaseResult result) {
  // Comes before the early return, or a purchase that did not succeed would leave the screen
  // dimmed.
  TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
  const PackageRow* row = PackRow();
  if (result != PurchaseResult::Success || row == nullptr) return;
  // Granted before the view is tested, so the player gets the rewards even if the popup has
  // closed.
  PackagePurchase::GrantLastEventPack(*row);
  if (view) view->OnClickClose();
}

}  // namespace cw

/*
 * Shows one fixed package on a shop page and sells it. showShopPackageItem looks up the row for
 * the current package type and id and keeps it in _packInfo, which the drawing methods and the
 * click read. The purchase callback works from the row, so the grant doesn't need the page to
 * exist any more.
 */
#include "shop/packages/popup_shop_package_item.h"

#include <algorithm>

#include "core/const_string.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "shop/cells/shop_sticker.h"
#include "shop/packages/package_item_manager.h"
#include "shop/packages/package_look.h"
#include "shop/packages/package_purchase.h"
#include "shop/store/in_app_purchase_manager.h"
#include "tables/metadata.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

constexpr Vec2 kShopIconSize{210, 180};
constexpr Vec2 kIconSize{140, 140};

}  // namespace

CW_COMPONENT(PopupShopPackageItem);

void PopupShopPackageItem::Bind(Binder& bind) {
  bind.Ref("lbTitle", lbTitle);
  bind.Refs("spReward", spReward);
  bind.Refs("lbReward_Value", lbReward_Value);
  bind.Ref("objOriginLine", objOriginLine);
  bind.Ref("lbOriginPrice", lbOriginPrice);
  bind.Ref("lbPrice", lbPrice);
  bind.Click("OnClickBuy", &PopupShopPackageItem::OnClickBuy);
}

void PopupShopPackageItem::showShopPackageItem(int packIdx) {
  _packInfo = Metadata::Package().GetData(PackageItemManager::CurrentPackageType(), packIdx);
  Owner().SetActive(_packInfo != nullptr);
  // DrawPrice and DrawRewards use _packInfo unchecked, so a missing row must end the method here.
  if (_packInfo == nullptr) return;
  Owner().SetName("Package" + std::to_string(packIdx));
  DrawPrice();
  lbTitle->SetKey(_packInfo->PackageName);
  DrawRewards();
}

void PopupShopPackageItem::DrawPrice() {
  const ShopRow* shopRow = Metadata::Shop().GetInfo(_packInfo->shopidx);
  // Without a shop row the price and sticker stay as they were, while the title and rewards are
  // still drawn.
  if (shopRow == nullptr) return;
  PackageLook::DrawPrices(*shopRow, *lbPrice, *lbOriginPrice, *objOriginLine);
  if (auto* sticker = Owner().GetInChildren<ShopSticker>(Search::All)) sticker->Show(*shopRow);
}

void PopupShopPackageItem::DrawRewards() {
  // Hides all slots first, so that none stays from an earlier package with more rewards.
  for (const auto& sprite : spReward) sprite->Owner().SetActive(false);
  const auto& rewards = _packInfo->Rewards;
  // With 5 rewards, 4 sprites and 4 labels, 4 are drawn and the fifth is left out; with 2 rewards
  // the other two slots stay hidden.
  const std::size_t shown = std::min({rewards.size(), spReward.size(), lbReward_Value.size()});
  for (std::size_t k = 0; k < shown; ++k) {
    Sprite& sprite = *spReward[k];
    sprite.Owner().SetActive(true);
    lbReward_Value[k]->SetText(PackageLook::Times(rewards[k].rewardValue));
    // A reward without an icon code keeps its place, with no picture.
    const int code = k < _packInfo->RewardsType.size() ? _packInfo->RewardsType[k] : 0;
    sprite.Owner().SetSize(ConstString::IsIconAtlasShop(code) ? kShopIconSize : kIconSize);
    sprite.SetPicture(ConstString::GetPointPassIconString(code));
  }
}

void PopupShopPackageItem::OnClickBuy() {
  if (_packInfo == nullptr) return;
  TycoonFacade::mainUI()->ActiveLoadingDimObject(true);
  // The row is captured by reference, so the package table must keep it in place until the store
  // answers.
  InAppPurchaseManager::BuyProductID(
      Metadata::Shop().GetInfo(_packInfo->shopidx),
      [page = Handle<PopupShopPackageItem>(this), &package = *_packInfo](PurchaseResult result) {
        OnBuyCompelete(page, package, result);
      });
}

void PopupShopPackageItem::OnBuyCompelete(const Handle<PopupShopPackageItem>& page,
                                          const PackageRow& package, PurchaseResult result) {
  TycoonFacade::mainUI()->ActiveLoadingDimObject(false);
  if (result != PurchaseResult::Success) return;
  PackagePurchase::GrantFixedPackage(package);
  // The page is needed for closing alone, hence the check after the grant.
  if (page && page->OnClose) page->OnClose();
}

}  // namespace cw

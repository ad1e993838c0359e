/*
 * Builds the shop's package tab from the player's record and the package table. The kind of page
 * for the running offer depends on its index, while fixed packages are found by a marker among
 * their conditions and get a page with their row's index.
 */
#include "shop/packages/package_pages.h"

#include "core/game_consts.h"
#include "core/game_type.h"
#include "shop/packages/package_item_manager.h"
#include "shop/packages/popup_rare_card_pack.h"
#include "shop/packages/popup_shop_package_item.h"
#include "shop/packages/popup_shop_starter_package_item.h"
#include "shop/popup_shop.h"
#include "shop/tabs/popup_shop_page_nested_tap.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/package_info.h"

namespace cw {
namespace {

/// The condition that marks a package sold for good on the tab.
constexpr auto kFixedCondition = static_cast<PackageRow::CONDITION_TYPE>(-1);

/// The shop has nothing to add or remove while it is open, so a page whose offer ends closes it.
void CloseShop() {
  if (PopupShop* shop = PopupShop::Current()) shop->OnClickClose();
}

void AddRunningOffer(PopupShopPageNestedTap& tab) {
  const PackageData& offer = Me::Home().packageData;
  if (!offer.IsActivePackage()) return;
  // The choice rests on the offer alone: if the rare-card page cannot be added, no starter page
  // takes its place.
  if (!IsEventGame() && offer.CurPackageIdx == PackageItemManager::kRareCardPackIdx) {
    if (auto* page = tab.AddPage<PopupRareCardPack>(PopupRareCardPack::kPageTemplate)) {
      page->showRareCardPack(true);
      page->OnClose = CloseShop;
    }
  } else if (auto* page =
                 tab.AddPage<PopupShopStarterPackageItem>(PopupShopStarterPackageItem::kTemplate)) {
    page->Init();
  }
}

}  // namespace

void AddPackagePages(PopupShopPageNestedTap& tab) {
  AddRunningOffer(tab);
  // Stands after the running offer, so that this check holds back the fixed packages only.
  if (GameConsts::IsChinese()) return;
  const int type = PackageItemManager::CurrentPackageType();
  for (const PackageRow& row : Metadata::Package().Packages()) {
    if (row.Type != type) continue;
    for (const PackageRow::Condition& condition : row.Conditions) {
      // A row gets one page for each marker it holds, so listing the marker twice would show the
      // package twice.
      if (condition.conditionType != kFixedCondition) continue;
      if (auto* page = tab.AddPage<PopupShopPackageItem>(PopupShopPackageItem::kTemplate)) {
        page->showShopPackageItem(row.Index);
        page->OnClose = CloseShop;
      }
    }
  }
}

}  // namespace cw

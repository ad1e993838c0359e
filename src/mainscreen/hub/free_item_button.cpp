/*
 * Finds a shop row whose wait is over and offers it as a button into the shop. `FindFreeItem`
 * searches the shop tables against the current record, and `Refresh` keeps the result in
 * `shopAdsInfo`, which then decides whether the button shows, its icon and the tab it opens.
 */
#include "mainscreen/hub/free_item_button.h"

#include <algorithm>

#include "core/data_index.h"
#include "engine/scene/scene.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"
#include "tables/shop/shop_info.h"

namespace cw {
namespace {

// Chests and time warps run on separate timers, both looked up by the row's `Time_idx`; zero or
// less means ready. Other kinds of item never count as free.
bool IsFreeNow(const ShopRow* row) {
  if (!row->IsTimePriceType()) return false;
  UserData& record = Me::Home();
  if (DataIndex::IsChest(row->ItemIdx)) {
    return record.shopData.GetRemainingOpenFreeChestSec(row->Time_idx) <= 0;
  }
  // A time warp would pay nothing while the press stands still.
  return DataIndex::IsTimeWarp(row->ItemIdx) && record.CurrentStageData &&
         record.CurrentStageData->IsEquipCreateManager() &&
         record.shopData.GetRemainingFreeTimewarpSec(row->Time_idx) <= 0;
}

}  // namespace

CW_COMPONENT(FreeItemButton);

void FreeItemButton::Bind(Binder& bind) {
  bind.Ref("spShopAds", spShopAds);
  bind.Click("OnClickShopAds", &FreeItemButton::OnClickShopAds);
}

// With chests A, B and C of which A and C are ready, the reverse search returns C. Warps are
// searched forwards, and only if no chest is ready.
const ShopRow* FreeItemButton::FindFreeItem() {
  const ShopInfo::List& chests = Metadata::Shop().ChestList();
  const auto chest = std::find_if(chests.rbegin(), chests.rend(), IsFreeNow);
  if (chest != chests.rend()) return *chest;
  const ShopInfo::List& warps = Metadata::Shop().TimewarpList();
  const auto warp = std::ranges::find_if(warps, IsFreeNow);
  return warp != warps.end() ? *warp : nullptr;
}

// The tutorial test comes first and clears the item whatever `init` is. After that, a plain
// refresh with an item already held does no search.
void FreeItemButton::Refresh(bool init) {
  if (!Me::Home().ContainTutorialFlag(TUTORIAL_FLAG::CLICK_GACHA_FREE)) {
    shopAdsInfo = nullptr;
  } else if (init || shopAdsInfo == nullptr) {
    shopAdsInfo = FindFreeItem();
    if (shopAdsInfo != nullptr) DrawIcon();
  }
  Owner().SetActive(shopAdsInfo != nullptr);
}

// A chest's picture comes from the chest table, any other item's from its shop row. A chest
// missing from that table leaves the previous picture.
void FreeItemButton::DrawIcon() {
  if (!DataIndex::IsChest(shopAdsInfo->ItemIdx)) {
    spShopAds->SetPicture(shopAdsInfo->Img);
  } else if (const auto* chest = Metadata::Chest().GetInfo(shopAdsInfo->ItemIdx)) {
    spShopAds->SetPicture(chest->Img);
  }
}

void FreeItemButton::OnClickShopAds() {
  if (shopAdsInfo == nullptr) return;
  const FocusTapIndexData tab = DataIndex::IsChest(shopAdsInfo->ItemIdx)
                                    ? FocusTapIndexData::GachaBox
                                    : FocusTapIndexData::Currency;
  Owner().GetInParents<MainUI>()->OpenShopPopup(/*isShowArrows=*/false, nullptr, tab);
}

}  // namespace cw

// What each of the shop's tabs holds.

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/game_consts.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"
#include "engine/scene/scene.h"
#include "shop/cards/popup_shop_card_table.h"
#include "shop/cells/item_shop_time_warp.h"
#include "shop/cells/popup_shop_currency_item.h"
#include "shop/cells/popup_shop_timewarp_top_table.h"
#include "shop/chests/popup_shop_chest_item.h"
#include "shop/packages/package_pages.h"
#include "shop/popup_shop.h"
#include "shop/tabs/popup_shop_page_nested_tap.h"
#include "shop/tabs/popup_shop_scroll_n_top_nested_tap.h"
#include "shop/tabs/popup_shop_scroll_nested_tap.h"
#include "shop/tabs/popup_shop_top_n_table.h"
#include "shop/vip/popup_shop_vip.h"
#include "state/me.h"
#include "state/stage/stage_data.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "ui/ui_helper.h"

namespace cw {
namespace {

// Positions in CurrencyInfos: the order of its lists decides which rows come under which title.
constexpr std::size_t kGemList = 0;
constexpr std::size_t kNutList = 1;

// The type alone picks the part, since each one names its prefab in its own kTemplate.
template <class T>
T* AddPart(const Handle<Object>& parent) {
  return UIHelper::AddChild<T>(parent.Get(), T::kTemplate);
}

void AddCurrencyTable(PopupShopScrollNestedTap& tab, std::size_t list, const std::string& title) {
  const auto& lists = Metadata::Shop().CurrencyInfos();
  // A list that isn't there adds no table, not even a title. With one list in the data, kNutList
  // is 1, equal to the size, and the nut table is left out.
  if (list >= lists.size()) return;
  tab.AddTable(PopupShopBaseTable::kTemplate, {.tableName = title,
                                               .cellTemplates = {PopupShopCurrencyItem::kTemplate},
                                               .datas = lists[list].rows});
}

}  // namespace

// Null tells BuildTabs to add no tab. In the Chinese game this drops the VIP tab altogether,
// whereas the package tab is still built and AddTab hides its button.
PopupShopBaseNestedTap* PopupShop::BuildContent(FocusTapIndexData kind) {
  switch (kind) {
    case FocusTapIndexData::Package:
      return BuildPackageTab();
    case FocusTapIndexData::GachaBox:
      return BuildGachaBoxTab();
    case FocusTapIndexData::Currency:
      return BuildCurrencyTab();
    case FocusTapIndexData::VIP:
      return GameConsts::IsChinese() ? nullptr : BuildVipTab();
  }
  return nullptr;
}

PopupShopBaseNestedTap* PopupShop::BuildPackageTab() {
  auto* tab = AddPart<PopupShopPageNestedTap>(contentParentTransform);
  AddPackagePages(*tab);
  // Has to follow AddPackagePages, which supplies the pages to choose from.
  tab->ShowFirstPage();
  return tab;
}

PopupShopBaseNestedTap* PopupShop::BuildGachaBoxTab() {
  auto* tab = AddPart<PopupShopScrollNTopNestedTap>(contentParentTransform);
  // Kept in a member because UpdatePopupShop fills it again. It stays empty if the table lists no
  // chest tab, hence the check there.
  randomCardContent = AddPart<PopupShopCardTable>(&tab->TopContentParent());
  randomCardContent->Init();
  // From here on the time that CountDown emits each second reaches the card table.
  onTimeChanged.Connect(randomCardContent.Get(), &PopupShopCardTable::OnTimeChanged);
  tab->Init(PopupShopChestItem::kTemplate, Metadata::Shop().ChestList(), DetailFocusIndex);
  return tab;
}

PopupShopBaseNestedTap* PopupShop::BuildCurrencyTab() {
  auto* tab = AddPart<PopupShopScrollNestedTap>(contentParentTransform);
  // The time-warp table is added in either case; while the current stage's IsEquipCreateManager is
  // false, it is told to disable its contents.
  tab->AddTable(
      PopupShopTopNTable::kTemplate,
      {.tableName = Localize("shop_warp"),
       .cellTemplates = {PopupShopTimewarpTopTable::kTemplate, ItemShopTimeWarp::kTemplate},
       .datas = Metadata::Shop().TimewarpList(),
       .isDisableContents = !Me::Home().CurrentStageData->IsEquipCreateManager()});
  // The gem table is left out of the Chinese game, while time warps and nuts stay.
  if (!GameConsts::IsChinese()) AddCurrencyTable(*tab, kGemList, Localize("shop_cash"));
  AddCurrencyTable(*tab, kNutList, LocalizeFormat("shop_nut", ConstString::GetUpgradeItemName()));
  return tab;
}

PopupShopBaseNestedTap* PopupShop::BuildVipTab() {
  auto* tab = AddPart<PopupShopBaseNestedTap>(contentParentTransform);
  // This tab holds one fixed shop row and no list, so the item goes straight into the base tab's
  // content.
  PopupShopBaseItem::CreateItem(tab->ContentParent(), PopupShopVip::kTemplate,
                                Metadata::Shop().GetInfo(DataIndex::VipShopIndex));
  return tab;
}

}  // namespace cw

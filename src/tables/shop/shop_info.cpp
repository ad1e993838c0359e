/*
 * Reads the shop rows, then sorts them onto shelves: tabs, chests, time warps and currencies. The
 * shelves hold pointers to rows that the table owns; these stay valid while more rows are added,
 * because RowMap never moves a row, but not once the rows are cleared.
 */
#include "tables/shop/shop_info.h"

#include <algorithm>

#include "core/data_index.h"
#include "engine/base/log.h"
#include "engine/data/text.h"

namespace cw {
namespace {

constexpr int kNone = -1;
constexpr int kPlacesPerTab = 100;

void ReadStickers(RowReader& row, ShopRow& info) {
  const std::string_view text = row.Cell("stickers_img");
  // "-1" leaves both images empty. Otherwise the first part is the sticker and the second, if
  // present, the ribbon; further parts are ignored.
  if (text == "-1") return;
  const auto parts = Split(text, ';');
  info.Sticker_image_name = parts[0];
  if (parts.size() > 1) info.Ribbon_image_name = parts[1];
  LogInfo("Sticker Test: stickers_iamge == {} to sticker == {} and ribbon == {}", text,
          info.Sticker_image_name, info.Ribbon_image_name);
}

// A stable sort keeps rows of equal `Order` in file order.
void SortByOrder(ShopInfo::List& rows) { std::ranges::stable_sort(rows, {}, &ShopRow::Order); }

/// The first place of the tab that `tapIndex` names, rounding down below 0 too.
int TabOf(int tapIndex) {
  // Division truncates towards 0, so a negative remainder takes one more off: 250 gives 200, while
  // -50 gives 0 - 1 = -1 and so -100.
  const int tab = tapIndex / kPlacesPerTab - (tapIndex % kPlacesPerTab < 0 ? 1 : 0);
  return tab * kPlacesPerTab;
}

}  // namespace

bool ShopRow::IsTimePriceType() const { return DataIndex::IsTime(PriceIdx); }

bool ShopRow::IsChestItem() const { return DataIndex::IsChest(ItemIdx); }

const ShopRow* ShopInfo::GetInfoFromPackageIdx(int packageIdx) const {
  return FindBy(Infos(), &Info::ItemIdx, packageIdx);
}

int ShopInfo::GetIdxFromPurchaseKey(std::string_view purchaseKey) const {
  const Info* info = FindBy(Infos(), &Info::PurchaseKey, purchaseKey);
  return info != nullptr ? info->key : kNone;
}

int ShopInfo::AdShopItemCount() const {
  const auto usesTimer = [](const Info& info) { return info.Time_idx != kNone; };
  return static_cast<int>(std::ranges::count_if(Infos(), usesTimer));
}

void ShopInfo::ClearDatas() {
  // The shelves go first, so that no pointer outlasts its row.
  shelves = {};
  KeyedTable::ClearDatas();
}

void ShopInfo::ReadColumns(RowReader& row, Info& info) {
  info.Order = row.Int("order");
  info.ItemIdx = row.Int("item_idx");
  info.ItemValue = row.Int("item_value");
  info.PriceIdx = row.Int("price_idx");
  info.PriceValue = row.Int("price_value");
  info.Img = row.OptionalText("img");
  info.PurchaseKey = row.OptionalText("purchase_key");
  info.Not_sale_price = row.Int(Column::Optional("not_sale_price"));
  ReadStickers(row, info);
  info.Stickers_grade_text = row.OptionalText("stickers_text");
  info.Time_idx = row.Int("time_idx");
  info.TutorialAvailable = row.Int({"tuto_target", "tutorial_target dont exist, key: {0}"});
  info.tapIndex = row.Int("tap");
}

void ShopInfo::EndParsing() {
  // A parse adds to the rows already held, and the loop below visits all of them, so keeping the
  // old shelves would list earlier rows twice.
  shelves = {};
  for (const Info& info : Infos()) {
    // Without this check a hidden row would also add a tab, as -1 rounds down to -100.
    if (info.tapIndex != kNone) Shelve(info);
  }
  SortByOrder(shelves.chestList);
  for (CurrencyList& currency : shelves.currencyInfos) SortByOrder(currency.rows);
}

void ShopInfo::Shelve(const Info& info) {
  // The tab counts as used even if the item fits none of the lists below.
  shelves.tapDatas.insert(TabOf(info.tapIndex));
  if (DataIndex::IsCurrency(info.ItemIdx)) {
    // Currencies keep their order of first appearance; EndParsing later sorts only the rows within
    // each.
    FindOrAppend(shelves.currencyInfos, &CurrencyList::itemIdx, info.ItemIdx).rows.push_back(&info);
  } else if (DataIndex::IsTimeWarp(info.ItemIdx)) {
    shelves.timewarpList.push_back(&info);
  } else if (info.IsChestItem()) {
    shelves.chestList.push_back(&info);
  }
}

}  // namespace cw

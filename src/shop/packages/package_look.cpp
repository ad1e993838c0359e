/*
 * Turns table rows into the texts, pictures and price labels that package views show. The store's
 * product table supplies the price, and the row's Not_sale_price decides whether a former price
 * stands above it.
 */
#include "shop/packages/package_look.h"

#include "core/const_string.h"
#include "core/data_index.h"
#include "engine/data/format.h"
#include "engine/data/text.h"
#include "engine/scene/object.h"
#include "engine/widgets/label.h"
#include "platform/store/iap_products_table.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"
#include "tables/shop/shop_info.h"

namespace cw::PackageLook {

std::string Times(int amount) { return "x" + std::to_string(amount); }

std::string ItemIcon(int itemIdx) {
  if (DataIndex::IsNut(itemIdx)) return ConstString::GetIconString(itemIdx, false);
  // An index that the item table lacks gives an empty picture name.
  const auto* item = Metadata::Item().GetInfo(itemIdx);
  return item != nullptr ? item->Img() : std::string();
}

std::string FormerPrice(const ShopRow& row) {
  const IAPProdcutItem* product = IAPProductstTable::GetItem(row.PurchaseKey);
  const auto price = product != nullptr ? ParseNumber<float>(product->Price) : std::nullopt;
  // Not_sale_price is a multiplier: a price of 2.5 with a factor of 3 gives 7.5. A missing
  // product, or a price that does not parse as a number, gives an empty text.
  if (!price || row.Not_sale_price == 0) return {};
  return FormatValue(*price * static_cast<float>(row.Not_sale_price));
}

void DrawPrices(const ShopRow& row, Label& price, Label& former, Object& strikeLine) {
  // The price makes room for the former one.
  constexpr Vec2 kPriceBelowFormer{0, -10};
  constexpr Vec2 kPriceAlone{0, 5};
  const bool hasFormer = row.Not_sale_price != 0;
  strikeLine.SetActive(hasFormer);
  former.Owner().SetActive(hasFormer);
  former.SetText(FormerPrice(row));
  price.Owner().SetLocalPosition(hasFormer ? kPriceBelowFormer : kPriceAlone);
  price.SetText(IAPProductstTable::PriceText(row.PurchaseKey));
}

}  // namespace cw::PackageLook

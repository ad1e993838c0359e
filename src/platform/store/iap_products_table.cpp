/*
 * Holds the products on sale with their default prices, names and icons, and answers lookups by
 * position or id. The Catalogue is built from kListings once per run, and UpdatePrice later
 * overwrites its prices with the store's. Lookups return pointers into that catalogue, so their
 * holders see new prices without asking again.
 */
#include "platform/store/iap_products_table.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/base/per_run.h"

namespace cw {
namespace {

struct Listing {
  std::string_view id;
  std::string_view defaultPrice;
  bool isConsumable = true;
};

// The position of a row becomes its E_ITEMIAPType value, so inserting or reordering rows changes
// which product a type means. Rows are consumable unless they say otherwise, as the last one does.
constexpr Listing kListings[] = {
    {GameProducts::item1, "1.99"},   {GameProducts::item2, "4.99"},
    {GameProducts::item3, "9.99"},   {GameProducts::item4, "18.99"},
    {GameProducts::item5, "47.99"},  {GameProducts::item6, "99.99"},
    {GameProducts::item7, "10.99"},  {GameProducts::item8, "4.99"},
    {GameProducts::item9, "4.99"},   {GameProducts::item10, "9.99"},
    {GameProducts::item11, "9.99"},  {GameProducts::item12, "34.99"},
    {GameProducts::item13, "18.99"}, {GameProducts::item14, "6.99"},
    {GameProducts::item15, "12.99"}, {GameProducts::item16, "12.99"},
    {GameProducts::item17, "29.99"}, {GameProducts::item18, "2.99"},
    {GameProducts::item19, "9.99"},  {GameProducts::item20, "34.99"},
    {GameProducts::item21, "24.99"}, {GameProducts::item22, "9.99"},
    {GameProducts::item23, "9.99"},  {GameProducts::item24, "29.99", false},
};

/// The last name serves every further product.
constexpr std::array kNames = {"오브 100개", "오브 600개", "오브 1200개", "오브 4000개",
                               "오브 7600개"};
constexpr std::size_t kIconCount = 18;
// The icon number used by products beyond the first kIconCount.
constexpr std::size_t kSharedIcon = 6;

struct Catalogue {
  Catalogue() {
    for (const Listing& listing : kListings) {
      const std::size_t index = items.size();
      // Index 7 is capped to 4 and gets the fifth name.
      const char* name = kNames[std::min(index, kNames.size() - 1)];
      // Indexes 0 to 17 give item1 to item18; from index 18 on the icon is item6.
      const std::size_t icon = index < kIconCount ? index + 1 : kSharedIcon;
      items.push_back({.GameIAPType = static_cast<E_ITEMIAPType>(index),
                       .IconPath = "item" + std::to_string(icon),
                       .PurchaseID = std::string(listing.id),
                       .IsConsumable = listing.isConsumable,
                       .ItemName = name,
                       .ItemDesc = name,
                       .Price = std::string(listing.defaultPrice),
                       .LocalizedPrice = std::string(listing.defaultPrice),
                       .CurrencyType = "$"});
    }
  }

  // Must not grow or shrink after construction: GetItem hands out pointers to its elements, and a
  // reallocation would leave them dangling.
  std::vector<IAPProdcutItem> items;
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // Takes an unsigned char because std::tolower is undefined for negative values other than EOF.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace

bool GameProducts::IsNoncosumable(std::string_view id) {
  const IAPProdcutItem* item = IAPProductstTable::GetItem(id);
  // GetItem ignores case, so the exact comparison is repeated here: an id in another spelling is
  // not reported as non-consumable.
  return item != nullptr && item->PurchaseID == id && !item->IsConsumable;
}

std::span<const IAPProdcutItem> IAPProductstTable::Data() { return PerRun<Catalogue>().items; }

const IAPProdcutItem* IAPProductstTable::GetItem(E_ITEMIAPType type) {
  // A negative type turns into a huge index, so the one comparison below covers both ends.
  const auto index = static_cast<std::size_t>(type);
  return index < Data().size() ? &Data()[index] : nullptr;
}

const IAPProdcutItem* IAPProductstTable::GetItem(std::string_view productId) {
  for (const IAPProdcutItem& item : Data()) {
    if (EqualsIgnoringCase(item.PurchaseID, productId)) return &item;
  }
  return nullptr;
}

std::string IAPProductstTable::PriceText(std::string_view productId) {
  const IAPProdcutItem* item = GetItem(productId);
  // Puts the currency in front, as in "$1.99" for the first product before the store's prices
  // arrive.
  return item != nullptr ? item->CurrencyType + item->Price : std::string();
}

void IAPProductstTable::UpdatePrice(const StorePrices& prices) {
  for (IAPProdcutItem& item : PerRun<Catalogue>().items) {
    const auto found = prices.find(item.PurchaseID);
    // A product the store did not mention keeps the price it has.
    if (found == prices.end()) continue;
    item.Price = found->second.price;
    item.LocalizedPrice = found->second.localizedPrice;
    item.CurrencyType = found->second.currencyType;
  }
}

}  // namespace cw

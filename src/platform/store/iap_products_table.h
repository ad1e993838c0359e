#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/store/store_service.h"

namespace cw {

/// A product's place in the catalogue.
// clang-format off
enum class E_ITEMIAPType {
  item1, item2, item3, item4, item5, item6, item7, item8, item9, item10, item11, item12,
  item13, item14, item15, item16, item17, item18, item19, item20, item21, item22, item23, item24,
};
// clang-format on

/// The store's product ids.
namespace GameProducts {

inline constexpr std::string_view item1 = "cash_001";
inline constexpr std::string_view item2 = "cash_002";
inline constexpr std::string_view item3 = "cash_003";
inline constexpr std::string_view item4 = "cash_004";
inline constexpr std::string_view item5 = "cash_005";
inline constexpr std::string_view item6 = "cash_006";
inline constexpr std::string_view item7 = "cash_007";
inline constexpr std::string_view item8 = "package_001";
inline constexpr std::string_view item9 = "package_002";
inline constexpr std::string_view item10 = "package_003";
inline constexpr std::string_view item11 = "package_004";
inline constexpr std::string_view item12 = "package_005";
inline constexpr std::string_view item13 = "package_006";
inline constexpr std::string_view item14 = "package_007";
inline constexpr std::string_view item15 = "package_008";
inline constexpr std::string_view item16 = "package_009";
inline constexpr std::string_view item17 = "package_010";
inline constexpr std::string_view item18 = "package_011";
inline constexpr std::string_view item19 = "season_pass_001";
inline constexpr std::string_view item20 = "season_pass_002";
inline constexpr std::string_view item21 = "season_pass_003";
inline constexpr std::string_view item22 = "roulette_spin_001";
inline constexpr std::string_view item23 = "season_vip_001";
inline constexpr std::string_view item24 = "vip_002";

/// Letter case counts here, unlike in `IAPProductstTable::GetItem`.
bool IsNoncosumable(std::string_view id);

}  // namespace GameProducts

struct IAPProdcutItem {
  E_ITEMIAPType GameIAPType{};
  std::string IconPath;
  std::string PurchaseID;
  bool IsConsumable = true;
  std::string ItemName;
  std::string ItemDesc;
  std::string Price;
  std::string LocalizedPrice;
  std::string CurrencyType = "CNY";
};

/// Everything that is sold for real money. Prices are in dollars until the store reports its own.
class IAPProductstTable {
 public:
  static std::span<const IAPProdcutItem> Data();
  /// Both give null for a product that is not in the catalogue. Letter case is ignored.
  static const IAPProdcutItem* GetItem(E_ITEMIAPType type);
  static const IAPProdcutItem* GetItem(std::string_view productId);
  /// "$1.99", for a shop row's `PurchaseKey`; empty for an unknown product.
  static std::string PriceText(std::string_view productId);
  static void UpdatePrice(const StorePrices& prices);
};

}  // namespace cw

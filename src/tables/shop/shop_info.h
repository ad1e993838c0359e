#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/source/keyed_table.h"

namespace cw {

struct ShopRow : BaseInfo::BaseDataInfo {
  /// Paid in real money.
  bool IsInapp() const { return PriceIdx == -1; }
  /// Free, for an ad view, whenever its timer has run out.
  bool IsTimePriceType() const;
  bool IsChestItem() const;

  int Order = 0;
  int ItemIdx = 0;
  /// The amount sold; for a time warp, its seconds.
  int ItemValue = 0;
  int PriceIdx = 0;
  /// The amount paid; for a time price, the seconds until the row is free again.
  int PriceValue = 0;
  std::string Img;
  /// Turns the store price into the struck-through former price; 0 for none.
  int Not_sale_price = 0;
  std::string Sticker_image_name;
  std::string Ribbon_image_name;
  /// A text key; empty or "-1" for none.
  std::string Stickers_grade_text;
  /// The free timer that the row uses, or -1.
  int Time_idx = 0;
  /// 0 makes a time-priced chest the tutorial's free one.
  int TutorialAvailable = 0;
  /// The hundreds are the tab; -1 keeps the row out of the shop.
  int tapIndex = 0;
  std::string PurchaseKey;
};

/// Everything that the shop and the offers sell ("Shop").
class ShopInfo : public KeyedTable<ShopRow> {
 public:
  using List = std::vector<const Info*>;

  struct CurrencyList {
    int itemIdx = 0;
    List rows;
  };

  const Info* GetInfoFromPackageIdx(int packageIdx) const;
  /// -1 if no row has that key.
  int GetIdxFromPurchaseKey(std::string_view purchaseKey) const;

  /// The tabs in use: 100, 200 and so on.
  const std::set<int>& TapDatas() const { return shelves.tapDatas; }
  /// In ascending `Order`.
  const List& ChestList() const { return shelves.chestList; }
  /// In file order.
  const List& TimewarpList() const { return shelves.timewarpList; }
  /// Currencies in order of first appearance, each with its rows in ascending `Order`.
  const std::vector<CurrencyList>& CurrencyInfos() const { return shelves.currencyInfos; }
  /// The rows, shown or not, that use a free timer.
  int AdShopItemCount() const;

  void ClearDatas() override;

 private:
  struct Shelves {
    std::set<int> tapDatas;
    List chestList;
    List timewarpList;
    std::vector<CurrencyList> currencyInfos;
  };

  void ReadColumns(RowReader& row, Info& info) override;
  void EndParsing() override;
  void Shelve(const Info& info);

  Shelves shelves;
};

}  // namespace cw

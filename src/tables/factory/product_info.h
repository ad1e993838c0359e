#pragma once

#include <map>
#include <string>
#include <vector>

#include "tables/source/base_info.h"
#include "tables/source/row_map.h"

namespace cw {

/// The cake of one stage, keyed by the stage number. The lists run by processing level.
struct ProductRow : BaseInfo::BaseDataInfo {
  /// -1 outside the list.
  int getProductMachine(int currentLevel) const;
  /// A sprite name; empty outside the list.
  std::string getProductImg(int currentLevel) const;
  /// The sprite name of the finished cake.
  std::string getGiftImg() const;
  std::string ProductName() const;

  /// The game type.
  int Type = 0;
  int TotalLevel = 0;
  std::vector<int> Machines;
  std::vector<std::string> Toppings;
  std::vector<int> Cakes;
};

/// What each stage of each game bakes ("Product").
class ProductInfo : public BaseInfo {
 public:
  using Info = ProductRow;

  const RowMap<Info>& GetInfos(int gameType) const;
  const Info* GetInfo(int gameType, int idx) const;
  const Info* GetInfoByStg(int gameType, int stageIdx) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<int, RowMap<Info>> infos;
};

}  // namespace cw

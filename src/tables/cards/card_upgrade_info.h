#pragma once

#include <map>

#include "tables/source/base_info.h"
#include "tables/table_types.h"

namespace cw {

/// A card level: what leads to the next one, and the multiplier while at this one.
struct CardUpgradeRow : BaseInfo::BaseDataInfo {
  int NeedCardCount = 0;
  int ItemIdx = 0;
  int ItemCount = 0;
  int BonusValue = 0;
};

/// The levels of each kind of card ("Upgrade_Card").
class CardUpgradeInfo : public BaseInfo {
 public:
  using Info = CardUpgradeRow;

  const Info* GetInfo(CARDTYPE type, int level) const;
  /// 0 for a kind without levels.
  int GetMaxLevel(CARDTYPE type) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<CARDTYPE, std::map<int, Info>> infos;
};

}  // namespace cw

#pragma once

#include "tables/source/base_info.h"
#include "tables/source/row_map.h"
#include "tables/table_types.h"

namespace cw {

struct CardTypeRatioRow : BaseInfo::BaseDataInfo {
  int ratio = 0;
};

/// A weight for each kind of card ("CardType_Ratio").
class CardTypeRatioInfo : public BaseInfo {
 public:
  using Info = CardTypeRatioRow;

  const Info* GetInfo(CARDTYPE type) const;

  void ClearDatas() override { infos.Clear(); }

 private:
  void ParseRow(RowReader& row) override;

  RowMap<Info> infos;
};

}  // namespace cw

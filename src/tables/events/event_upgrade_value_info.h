#pragma once

#include <map>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct EventUpgradeValueRow : BaseInfo::BaseDataInfo {
  int Type = 0;
  int Lv_Min = 0;
  int Lv_Max = 0;
  int Price_Add = 0;
  int Value_Add = 0;
};

/// Percentages for prices and values, by bands of levels ("Event_Upgrade_Value").
class EventUpgradeValueInfo : public BaseInfo {
 public:
  using Info = EventUpgradeValueRow;

  const std::vector<Info>& GetInfosTypeList(int type) const;
  /// 100 outside every band.
  int GetPriceAdd(int type, int level) const;
  int GetValueAdd(int type, int level) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;
  const Info* FindBand(int type, int level) const;

  std::map<int, std::vector<Info>> infos;
};

}  // namespace cw

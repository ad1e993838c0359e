#pragma once

#include <string>
#include <vector>

#include "tables/source/base_info.h"
#include "tables/table_types.h"

namespace cw {

struct EventInvestRow : BaseInfo::BaseDataInfo {
  std::string Desc() const;
  int TotalLevel() const { return static_cast<int>(investAddValue.size()); }

  /// The row's position in the file, under which the record keeps its level.
  int index = 0;
  /// 0 is the press, 1 up to the stage's line count a line, anything more the point station.
  int target = 0;
  INVEST_TYPE invest_type{};
  /// Entry L - 1 applies at level L: a factor for production, a percentage for the other kinds.
  std::vector<int> investAddValue;
  /// The event points of the first purchase, and their growth per level as a fraction.
  int price = 0;
  float price_add = 0;
  std::string NameKey;
  /// The icon of the kind.
  std::string Res;
};

/// What event points can be invested in ("Event_Invest").
class EventInvestInfo : public BaseInfo {
 public:
  using Info = EventInvestRow;

  const std::vector<Info>& GetInvestList() const { return infos; }
  /// Null outside the list.
  const Info* GetInfo(int index) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::vector<Info> infos;
};

}  // namespace cw

/*
 * Groups level bands by type and answers with the percentage of the band that holds a level. Both
 * getters go through FindBand and differ only in the column they return.
 */
#include "tables/events/event_upgrade_value_info.h"

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {
namespace {

// The neutral percentage, returned when no band matches so that a price or value scaled by it
// stays as it is.
constexpr int kUnchangedPercent = 100;

}  // namespace

const std::vector<EventUpgradeValueRow>& EventUpgradeValueInfo::GetInfosTypeList(int type) const {
  return GroupOf(infos, type);
}

int EventUpgradeValueInfo::GetPriceAdd(int type, int level) const {
  const Info* band = FindBand(type, level);
  return band != nullptr ? band->Price_Add : kUnchangedPercent;
}

int EventUpgradeValueInfo::GetValueAdd(int type, int level) const {
  const Info* band = FindBand(type, level);
  return band != nullptr ? band->Value_Add : kUnchangedPercent;
}

const EventUpgradeValueRow* EventUpgradeValueInfo::FindBand(int type, int level) const {
  // Both ends belong to the band, and the first match in file order wins: with bands 1 to 10 and
  // 10 to 20, level 10 uses the first.
  return FirstWhere(GetInfosTypeList(type),
                    [&](const Info& band) { return band.Lv_Min <= level && level <= band.Lv_Max; });
}

void EventUpgradeValueInfo::ParseRow(RowReader& row) {
  const int type = row.Key("type", "type dont exist, key: 0").value_or(0);
  row.SetKey(std::to_string(type));
  Info& info = infos[type].emplace_back();
  info.key = info.Type = type;
  info.Lv_Min = row.Int({"level_min", "lvMin dont exist, key: {0}"});
  info.Lv_Max = row.Int({"level_max", "lvMax dont exist, key: {0}"});
  info.Price_Add = row.Int({"price_add", "priceAdd dont exist, key: {0}"});
  info.Value_Add = row.Int({"value_add", "valueAdd dont exist, key: {0}"});
}

}  // namespace cw

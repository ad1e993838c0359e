/*
 * Appends one record per parsed row to a list in reading order and looks records up by their place
 * in that list.
 */
#include "tables/events/event_invest_info.h"

#include "engine/data/localization.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

std::string EventInvestRow::Desc() const { return Localize(NameKey); }

const EventInvestRow* EventInvestInfo::GetInfo(int index) const { return ElementAt(infos, index); }

void EventInvestInfo::ParseRow(RowReader& row) {
  Info& info = infos.emplace_back();
  info.key = info.index = row.Position();
  info.invest_type = static_cast<INVEST_TYPE>(row.Int("invest_type"));
  info.target = row.Int("invest_idx");
  info.price = row.Int("price_value");
  const int growthPercent = row.Int({"price_add", "ratio price_add exist, key: {0}"});
  // The table holds a whole percentage, so 15 becomes 0.15; the cast comes first because an
  // integer division would drop the fraction.
  info.price_add = static_cast<float>(growthPercent) / 100;
  info.NameKey = row.Text("text_key");
  info.Res = row.Text({"invest_type_icon", "invest_type_icon dont exist, key : {0}"});
  info.investAddValue = row.IntList(Column::Optional("invest_add"));
}

}  // namespace cw

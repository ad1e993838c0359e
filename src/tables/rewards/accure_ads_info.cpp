/*
 * Collects rewards under unique orders and sorts them once the rows are in.
 */
#include "tables/rewards/accure_ads_info.h"

#include <algorithm>

#include "core/data_index.h"
#include "core/time_util.h"
#include "engine/data/localization.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

std::string AccureAdsRow::Text() const {
  // A timed item's value is a number of seconds and is shown as a duration; other values are shown
  // as plain numbers.
  if (!DataIndex::IsAccureTimeItem(ItemIdx)) return LocalizeFormat(TextKey, ItemValue);
  return LocalizeFormat(TextKey, TimeUtil::GetTimeStringFromIntSec(ItemValue));
}

bool AccureAdsInfo::IsContains(int order) const {
  return FindBy(infos, &Info::Order, order) != nullptr;
}

void AccureAdsInfo::ParseRow(RowReader& row) {
  const auto order = row.Key("order");
  if (!order) return;
  // The first row with an order wins; checking before the insertion keeps a repeat from leaving an
  // empty entry.
  if (IsContains(*order)) return row.LogDuplicate();
  Info& info = infos.emplace_back();
  info.key = info.Order = *order;
  info.ItemIdx = row.Int("item_idx");
  info.ItemValue = row.Int("item_value");
  info.TextKey = row.Text("text");
}

void AccureAdsInfo::EndParsing() { std::ranges::sort(infos, {}, &Info::Order); }

}  // namespace cw

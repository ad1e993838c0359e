/*
 * Keeps one weight per card kind, keyed by the enum's number. Rows of an unreadable kind are
 * skipped, and the first row of a kind wins.
 */
#include "tables/cards/card_type_ratio_info.h"

#include "engine/base/log.h"
#include "tables/source/row_reader.h"

namespace cw {

// Null, after a log entry, if the kind has no row.
const CardTypeRatioRow* CardTypeRatioInfo::GetInfo(CARDTYPE type) const {
  const Info* info = infos.Find(static_cast<int>(type));
  if (info == nullptr) LogError("info dont exist, type: {}", ToString(type));
  return info;
}

void CardTypeRatioInfo::ParseRow(RowReader& row) {
  const auto type = row.Try({"type", RowReader::kBadKey}, ParseCardType);
  if (!type) return;
  row.SetKey(ToString(*type));
  const int key = static_cast<int>(*type);
  if (infos.Contains(key)) return row.LogDuplicate();
  infos.Add({{key}, row.Int("ratio")});
}

}  // namespace cw

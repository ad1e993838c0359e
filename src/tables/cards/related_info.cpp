/*
 * Reads the card sets in the order of the table and finds one by its index. Repeated indices are
 * not filtered out, so GetInfos lists both.
 */
#include "tables/cards/related_info.h"

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const RelatedRow* RelatedInfo::GetData(int idx) const { return FindBy(infos, &Info::Index, idx); }

void RelatedInfo::ParseRow(RowReader& row) {
  const auto key = row.Key("idx", "idx dont exist, key: 0");
  if (!key) return;
  // The reference holds only until the next append, so the row is filled at once.
  Info& info = infos.emplace_back();
  info.Index = *key;
  info.Order = row.Int(Column::Lenient("order"));
  info.Stat_Group = row.Int("stat_group");
  info.Title = row.OptionalText("title");
  info.Bg_img = row.OptionalText("bg_img");
  info.CardIdx = row.IntList({"card_idx", "card_idx dont exist, key: {0}"},
                             "card_idx's key value type isnt int, str: {1}");
}

}  // namespace cw

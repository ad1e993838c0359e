#pragma once

#include <string_view>
#include <utility>

#include "tables/source/base_info.h"
#include "tables/source/lookup.h"
#include "tables/source/row_map.h"
#include "tables/source/row_reader.h"

namespace cw {

/// A table whose rows have a unique integer key. The first row of a key wins.
template <class Row>
class KeyedTable : public BaseInfo {
 public:
  using Info = Row;

  /// Null, and logged, if there is no such row.
  const Info* GetInfo(int idx) const { return OrLogMissing(infos.Find(idx), idx); }
  /// In file order.
  const RowMap<Info>& Infos() const { return infos; }

  void ClearDatas() override { infos.Clear(); }

 protected:
  explicit KeyedTable(std::string_view keyColumn = "idx") : keyColumn(keyColumn) {}

 private:
  /// Reads every column but the key, which `info` already holds.
  virtual void ReadColumns(RowReader& row, Info& info) = 0;
  virtual void OnDuplicate(const RowReader& row) { row.LogDuplicate(); }

  void ParseRow(RowReader& row) final {
    const auto key = row.Key(keyColumn);
    if (!key) return;
    if (infos.Contains(*key)) return OnDuplicate(row);
    Info info;
    info.key = *key;
    ReadColumns(row, info);
    if (!row.IsDropped()) infos.Add(std::move(info));
  }

  std::string_view keyColumn;
  RowMap<Info> infos;
};

}  // namespace cw

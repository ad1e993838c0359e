/*
 * Reads the offers into a list and finds them by type and index. A row without a type or key is
 * skipped before anything is added; after that point it stays in the list even if a later cell is
 * bad, though the table may then count as failed.
 */
#include "tables/shop/package_info.h"

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {
namespace {

constexpr std::string_view kNotAPair = "length not 2";

void ReadConditions(RowReader& row, PackageRow& package) {
  const Column column("limit_condition", "limit_condition dont exist, key: {0}");
  for (const auto& [number, value] : row.IntPairs(column, column.name, kNotAPair)) {
    // The cast accepts numbers that have no enumerator, so a condition such as -1 is kept as it
    // is.
    const auto kind = static_cast<PackageRow::CONDITION_TYPE>(number);
    package.Conditions.push_back({kind, value});
    // Later conditions overwrite earlier ones: `TIME` values 60 and 90 leave CoolTime at 90, while
    // GetConditionValue returns the first, 60.
    if (kind == PackageRow::CONDITION_TYPE::TIME) package.CoolTime = value;
  }
}

void ReadRewards(RowReader& row, PackageRow& package) {
  const Column column("item_list", "item_list dont exist, key: {0}");
  for (const auto& [item, amount] : row.IntPairs(column, column.name, kNotAPair)) {
    package.Rewards.push_back({item, amount});
  }
  package.RewardsType = row.IntList(Column::Lenient("item_img", "item_img dont exist, key: {0}"));
}

}  // namespace

bool PackageRow::IsCondition(CONDITION_TYPE conditionType) const {
  return FindBy(Conditions, &Condition::conditionType, conditionType) != nullptr;
}

BigInt PackageRow::GetConditionValue(CONDITION_TYPE conditionType) const {
  const Condition* condition = FindBy(Conditions, &Condition::conditionType, conditionType);
  return condition != nullptr ? condition->conditionValue : BigInt();
}

// Both parts must match, since an index is not checked for uniqueness here; the earliest row wins.
const PackageRow* PackageInfo::GetData(int type, int idx) const {
  return FirstWhere(packages,
                    [&](const Info& info) { return info.Type == type && info.Index == idx; });
}

void PackageInfo::ParseRow(RowReader& row) {
  const auto type = row.TryInt("type");
  if (!type) return;
  const auto key = row.Key("idx", "idx dont exist, key: {0}");
  if (!key) return;
  // `info` refers into the vector, so nothing may be appended to `packages` while this row is
  // being filled.
  Info& info = packages.emplace_back();
  info.Type = *type;
  info.Index = *key;
  ReadConditions(row, info);
  ReadRewards(row, info);
  info.MaximumBuyCount = row.Int("buy_limit");
  info.shopidx = row.Int("shop_idx");
  info.PackageName = row.Text({"package_name", "package name dont exit, key : {0}"});
  info.PackageIcon = row.Text(Column::Lenient("icon", "icon name dont exit, key : {0}"));
  info.ReOpenType = row.Int({"reopen_type", "reopen_type dont exist, key : {0}"}) != 0;
}

}  // namespace cw

/*
 * Stores products by game type and then by idx, and derives their machine, picture and name key
 * from the record. Lookups by stage reduce the stage's idx to a product idx and then take the same
 * path as direct ones, including the log entry for a missing product.
 */
#include "tables/factory/product_info.h"

#include <utility>

#include "core/data_index.h"
#include "engine/data/localization.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

int ProductRow::getProductMachine(int currentLevel) const {
  const int* machine = ElementAt(Machines, currentLevel);
  return machine != nullptr ? *machine : -1;
}

std::string ProductRow::getProductImg(int currentLevel) const {
  const int* cake = ElementAt(Cakes, currentLevel);
  // Cake number 7 gives Cake7, and a level outside the list gives an empty name.
  return cake != nullptr ? fmt::format("Cake{}", *cake) : std::string();
}

std::string ProductRow::getGiftImg() const {
  // The gift shows the last cake of the list, so with three cakes it asks for level 2.
  return getProductImg(static_cast<int>(Cakes.size()) - 1);
}

std::string ProductRow::ProductName() const { return Localize(fmt::format("{}_name", key)); }

const RowMap<ProductRow>& ProductInfo::GetInfos(int gameType) const {
  return GroupOf(infos, gameType);
}

const ProductRow* ProductInfo::GetInfo(int gameType, int idx) const {
  return OrLogMissing(GetInfos(gameType).Find(idx), idx);
}

const ProductRow* ProductInfo::GetInfoByStg(int gameType, int stageIdx) const {
  // The remainder drops the multiples of the base from the stage's idx, leaving the product's idx
  // within the game type.
  return GetInfo(gameType, stageIdx % DataIndex::StageBaseIdx);
}

void ProductInfo::ParseRow(RowReader& row) {
  const auto key = row.Key("idx");
  if (!key) return;
  Info info;
  info.key = *key;
  // The type is read before the check for repeats because an idx has to be unique only within its
  // type.
  info.Type = row.Int("event_type");
  RowMap<Info>& products = infos[info.Type];
  // Unlike the other keyed tables, this one passes over a repeated key without a word.
  if (products.Contains(*key)) return;
  info.TotalLevel = row.Int({"process_value", "level dont exist, key: {0}"});
  info.Machines = row.IntList("machine_idx");
  info.Toppings = row.TextList({"ani_name", "str_toppings dont exist, key: {0}"});
  info.Cakes = row.IntList(Column::Lenient("cake", "strCakeList dont exist, key: {0}"));
  products.Add(std::move(info));
}

}  // namespace cw

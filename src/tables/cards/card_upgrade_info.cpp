/*
 * Files upgrade rows by card kind and then by level, and answers for a single level or the highest
 * one. A row counts only if both its kind and its level can be read.
 */
#include "tables/cards/card_upgrade_info.h"

#include "engine/base/log.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const CardUpgradeRow* CardUpgradeInfo::GetInfo(CARDTYPE type, int level) const {
  const auto* levels = ValueOf(infos, type);
  if (levels == nullptr) {
    // These two kinds are expected to have no levels, so their absence gives null without an error
    // in the log.
    const bool hasNoLevels = type == CARDTYPE::NONE || type == CARDTYPE::MOLD;
    if (!hasNoLevels) LogError("info dont exist, type: {}", ToString(type));
    return nullptr;
  }
  const Info* info = ValueOf(*levels, level);
  if (info == nullptr) LogError("info dont exist, type: {}, level: {}", ToString(type), level);
  return info;
}

int CardUpgradeInfo::GetMaxLevel(CARDTYPE type) const {
  const auto& levels = GroupOf(infos, type);
  // The map is sorted, so its last key is the highest level: 1, 2 and 5 give 5, not 3.
  return levels.empty() ? 0 : levels.rbegin()->first;
}

void CardUpgradeInfo::ParseRow(RowReader& row) {
  const auto type = row.Try({"type", "type dont exist, str: {1}"}, ParseCardType);
  if (!type) return;
  row.SetKey(ToString(*type));
  // Creates the kind's entry before the level is read, so a bad level can leave a kind with an
  // empty map. GetMaxLevel still gives 0 for it.
  auto& levels = infos[*type];
  const auto level = row.TryInt({"level", "level dont exist, type: {0}, str: {1}"});
  if (!level) return;
  if (levels.contains(*level)) {
    return LogError("level data already exist, type: {}, level: {}", ToString(*type), *level);
  }
  Info& info = levels[*level];
  info.key = *level;
  info.NeedCardCount = row.Int({"card_cnt", "card_cnt dont exist, type: {0}, str: {1}"});
  info.ItemIdx = row.Int({"item_idx", "item_idx dont exist, type: {0}, str: {1}"});
  info.ItemCount = row.Int({"item_count", "item_count dont exist, type: {0}, str: {1}"});
  info.BonusValue = row.Int({"bonus_value", "bonus_value dont exist, type: {0}, str: {1}"});
}

}  // namespace cw

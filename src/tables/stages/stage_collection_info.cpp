/*
 * Gathers collection rows into one group per "group_idx" value, in the order they are parsed.
 * Lookups find the group first and then take an entry by position, not by its "idx" cell.
 */
#include "tables/stages/stage_collection_info.h"

#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"

namespace cw {

const std::vector<StageCollectionRow>& StageCollectionInfo::GetInfoList(int gameType) const {
  // The static empty list gives an unknown game type something to refer to after the call returns.
  static const std::vector<Info> kNone;
  const Group* group = FindBy(infos, &Group::gameType, gameType);
  return group != nullptr ? group->entries : kNone;
}

const StageCollectionRow* StageCollectionInfo::GetInfo(int gameType, int idxOrder) const {
  return ElementAt(GetInfoList(gameType), idxOrder);
}

void StageCollectionInfo::ParseRow(RowReader& row) {
  const auto key = row.Key("idx");
  if (!key) return;
  Info info;
  info.key = info.Idx = *key;
  info.Type = row.Int("type");
  info.GroupIdx = row.Int({"group_idx", "gIdx dont exist, key: {0}"});
  info.Cake_Idx = row.Int(Column::Lenient("cake_img"));
  info.Desc_Type = row.Int(Column::Lenient("desc_type"));
  info.Reward_Idx = row.Int(Column::Lenient("reward_idx"));
  info.Reward_Value = row.Int(Column::Lenient("reward_value"));
  info.G_Reward_Idx = row.Int(Column::Lenient("group_reward_idx"));
  info.G_Reward_Value = row.Int(Column::Lenient("group_reward_value"));
  // Adding can move groups and entries in memory, so pointers from `GetInfo` must not be kept
  // across parsing.
  FindOrAppend(infos, &Group::gameType, info.GroupIdx).entries.push_back(info);
}

}  // namespace cw

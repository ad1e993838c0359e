/*
 * Builds the stages of each game type from table rows and finds them by game type and idx.
 * `ParseRow` reads the plain columns itself, passes the row to helpers for managers, art and
 * quests, and then moves the finished stage into the map of its type. Quests are tied to their
 * quest table rows during parsing, which is why that table has to be there first.
 */
#include "tables/stages/stage_info.h"

#include <utility>

#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/data/text.h"
#include "tables/metadata.h"
#include "tables/source/lookup.h"
#include "tables/source/row_reader.h"
#include "tables/stages/quest_info.h"

namespace cw {
namespace {

constexpr std::string_view kNotAPair = "length != 2";

void ReadManagers(RowReader& row, StageRow& stage) {
  for (const auto& [card, level] : row.IntPairs("manager_lv", "str_manager_lv", kNotAPair)) {
    // Lines are told apart by position here, so a pair that `IntPairs` skips would shift the later
    // ones; it fails the row in that case.
    stage.ManagerLevels.push_back({card, level});
  }
  for (const auto& [line, factor] :
       row.IntPairs("manager_price_add", "str_manager_price_add", kNotAPair)) {
    // `emplace` keeps the first factor of a repeated line: "1:100;1:200" leaves 100. The repeat is
    // logged but does not fail the row.
    if (!stage.ManagerPriceAdd.emplace(line, factor).second) {
      LogError("str_manager_price_add's key is aleady exist, key: {}", line);
    }
  }
}

void ReadArt(RowReader& row, StageRow& stage) {
  stage.RailAni = row.Text("rail_ani");
  stage.MachineColor = row.Text("machine_color");
  stage.BGWall = row.Text("bg_wall");
  stage.BGTile = row.Text("bg_tile");
  const std::string colors = row.Text("bg_color");
  // Keeps only the first colour: "a;b" gives "a". Without a semicolon `find` returns npos and the
  // whole text stays.
  stage.BGColor = colors.substr(0, colors.find(';'));
}

// Reads one order:quest:count entry, so "(1:20:300)" sets quest 20 as order 1 with a count of 300.
// A malformed entry fails the row, while a repeated order is only logged and the first one stays.
void ReadQuest(RowReader& row, const RowReader::Entry& entry, StageRow& stage) {
  if (entry.parts.size() != 3) {
    return row.Fail(
        fmt::format("str_keyValue isnt length == 3, key: {}, str: {}", stage.key, entry.text));
  }
  const auto order = ParseNumber<int>(entry.parts[0]);
  const auto questIdx = ParseNumber<int>(entry.parts[1]);
  const auto count = BigInt::Parse(entry.parts[2]);
  if (!order || !questIdx || !count) {
    return row.Fail(fmt::format("str_quest_idx's key value type isnt int, str: {}", entry.text));
  }
  if (stage.Quests.contains(*order)) return LogError("already exist data, key: {}", *order);
  // The braces follow the field order of `StageQuestInfo`. The last value points to a row of the
  // quest table, so it is good only as long as that row stays in place.
  stage.Quests[*order] = {*order, *questIdx, *count, Metadata::Quest().GetInfo(*questIdx)};
}

void ReadQuests(RowReader& row, StageRow& stage) {
  for (const auto& entry : row.Entries({"quest_idx", "quest_idx dont exist, key: {0}"})) {
    ReadQuest(row, entry, stage);
  }
  stage.PossibleNextStageClearQuestValue = row.Int("quest_value");
  stage.QuestRewardChestIdx = row.Int("quest_reward");
  stage.ClearRewardIdx = row.Int("clear_reward_idx");
}

}  // namespace

QUESTTYPE StageQuestInfo::QuestType() const {
  return QuestInfo != nullptr ? QuestInfo->QuestType : QUESTTYPE::NONE;
}

const StageQuestInfo* StageRow::GetQuestInfo(int order) const { return ValueOf(Quests, order); }

const RowMap<StageRow>& StageInfo::GetInfos(int gameType) const { return GroupOf(infos, gameType); }

const StageRow* StageInfo::GetInfo(int gameType, int idx) const {
  return OrLogMissing(GetInfos(gameType).Find(idx), idx);
}

const StageRow* StageInfo::GetInfo(int idx) const { return GetInfo(CurrentGameType(), idx); }

int StageInfo::GetFirstStageIdx(int gameType) const {
  const RowMap<Info>& stages = GetInfos(gameType);
  if (!stages.empty()) return stages.front().key;
  LogError("game type {} has no stages", gameType);
  return -1;
}

void StageInfo::ParseRow(RowReader& row) {
  const auto key = row.Key("idx");
  if (!key) return;
  Info info;
  info.key = *key;
  info.Type = row.Int("event_type");
  // The type has to be read before the duplicate check, because an idx needs to be unique only
  // within its game type. A bad "event_type" puts the stage under type 0 and fails the row.
  RowMap<Info>& stages = infos[info.Type];
  if (stages.Contains(*key)) return row.LogDuplicate();
  info.NextStageIdx = row.Int("next_stage_idx");
  info.GetAdd = row.Int("get_add");
  info.MoldManagerIdx = row.Int("mold_manager_idx");
  info.ManagerPrice = row.Int("manager_price");
  info.ProductPrice = row.Big("product_price");
  ReadManagers(row, info);
  ReadArt(row, info);
  ReadQuests(row, info);
  stages.Add(std::move(info));
}

}  // namespace cw

#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/data_index.h"
#include "tables/source/base_info.h"
#include "tables/source/row_map.h"
#include "tables/table_types.h"

namespace cw {

struct QuestRow;

/// A quest as one stage sets it.
struct StageQuestInfo {
  /// `NONE` where the quest table lacks the row.
  QUESTTYPE QuestType() const;

  int Order = 0;
  int QuestIdx = 0;
  BigInt MaxCount;
  /// Null where the quest table lacks the row.
  const QuestRow* QuestInfo = nullptr;
};

struct StageRow : BaseInfo::BaseDataInfo {
  /// Who manages a line, and the card level that the seat asks for.
  struct ManagerLevel {
    int cardIdx = 0;
    int level = 0;
  };

  const StageQuestInfo* GetQuestInfo(int order) const;

  /// The game type.
  int Type = 0;
  /// -1 on the last stage.
  int NextStageIdx = 0;
  BigInt ProductPrice;
  /// The revenue multiplier.
  int GetAdd = 0;
  int MoldManagerIdx = 0;
  int ManagerPrice = 0;
  /// Entry n - 1 belongs to line n.
  std::vector<ManagerLevel> ManagerLevels;
  /// The multiplier of `ManagerPrice`, by line.
  std::map<int, int> ManagerPriceAdd;
  std::string RailAni;
  std::string MachineColor;
  std::string BGWall;
  std::string BGTile;
  std::string BGColor;
  /// By order number.
  std::map<int, StageQuestInfo> Quests;
  /// The quests to clear before the next stage opens.
  int PossibleNextStageClearQuestValue = 0;
  int QuestRewardChestIdx = 0;
  int ClearRewardIdx = 0;
};

/// The stages of every game ("Stage"). Needs the quest table to be loaded first.
class StageInfo : public BaseInfo {
 public:
  using Info = StageRow;

  /// A stage's idx is this plus its number.
  static constexpr int kIdxBase = DataIndex::StageBaseIdx;
  static constexpr int kFirstIdx = DataIndex::FirstStageIdx;

  /// In file order.
  const RowMap<Info>& GetInfos(int gameType) const;
  const Info* GetInfo(int gameType, int idx) const;
  /// In the current game.
  const Info* GetInfo(int idx) const;
  int GetInfoLength(int gameType) const { return GetInfos(gameType).size(); }
  /// -1, and logged, for a game without stages.
  int GetFirstStageIdx(int gameType) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::map<int, RowMap<Info>> infos;
};

}  // namespace cw

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/data/big_int.h"
#include "engine/data/ordered_map.h"
#include "state/stage/factory_data.h"
#include "state/stage/quest_data.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/factory/product_info.h"
#include "tables/stages/stage_info.h"

namespace cw {

/// The stage being played: its gold, press, lines, quests and time attack.
class StageData {
 public:
  /// In place of a layer: a count that belongs to no line.
  static constexpr int kAllLayers = -1;

  /// Has a closed line for each machine of the stage's product, and no quests yet.
  StageData(int gameType, int idx);

  int GetStageNum() const { return Idx - StageInfo::kIdxBase; }
  int GetGameType() const { return gameType; }
  const StageInfo::Info* stageInfo() const;
  const ProductInfo::Info* productInfo() const;
  const MoldSpeedInfo::Info* moldSpeedInfo() const;

  /// Returns the line that is already there, if any.
  std::shared_ptr<FactoryData> AddFactory(int layer, int idx);
  std::shared_ptr<FactoryData> GetFactory(int layer) const { return FactoryDatas.Get(layer); }
  bool IsEquipCreateManager() const { return CreateManagerIdx != FactoryData::kNoManager; }
  void EquipCreateFactoryManager(int idx);
  /// Drops the lines and the quests.
  void ClearStage();

  // Quests.

  void AddQuest(int order);
  /// Adds the quests of the stage's row that are missing, and sorts them all.
  void CompleteQuests();
  void SortQuests();
  /// Files the quests under their types, for the counters; run after the list changes.
  void ResetProcessQuestDatas();
  /// The quests of one type, in list order; empty for a type that the stage does not ask.
  std::span<const std::shared_ptr<QuestData>> ProcessQuests(QUESTTYPE type) const;
  std::shared_ptr<QuestData> GetQuest(int order) const;
  void AddQuestCount(QUESTTYPE type, const BigInt& amount, int layer = kAllLayers);
  void UpdateQuestCount(QUESTTYPE type, const BigInt& value, int layer = kAllLayers);
  /// These two recount the level quests and the slot quests.
  void CollectFactoriesLevel();
  void CollectSlotsOpen();
  bool IsContainsActiveQuest(QUESTTYPE type, int layer) const;
  /// Claims a quest. The caller tests `QuestData::PossibleClear`.
  void ClearQuest(int order);
  void ClearStageQuests() { isClearedQuests = true; }
  void RemoveQuests();
  /// The quests it takes to clear the stage.
  int MaxQuestClearCount() const;

  // Time attack.

  void InitTimeAttack();
  void SetStartTimeAttack();
  void SetTimeAttackClear(int stageIdx) { timeAttack_Data[stageIdx] = true; }
  bool IsTimeAttackOpenPopup(int stageIdx) const;
  /// Whether the reward can still be won; notes it when the time has run out.
  /// With `timeover`, the time does not matter.
  bool IsTimeAttack(int stageIdx, bool timeover = false);
  /// "-" unless the clock is running.
  std::string GetRemainTimeAttack(int stageIdx) const;

  // Economy: stage_economy.cpp. Nothing here takes gold.

  /// The seconds between two cakes of the press.
  float Speed() const;
  int GetFactoryValueMultiNum() const;
  BigInt GetMoldUpgradePrice() const;
  /// The price of as many press levels as the gold buys, and of one at least.
  BigInt GetMaxMoldUpgradePrice(int& possibleAddedLevel) const;
  int UpgradeCreateFactoryLevel(int amount);
  BigInt GetManagerPrice(int layer) const;

  /// The gold made in `sec` seconds. Cakes get as far as the first closed line, or with
  /// `autoMgrCheck` the first without a manager. With `isAllEquip` everything is open and manned.
  BigInt GetOfflineGoldTemp(int sec, bool autoMgrCheck, bool isAllEquip) const;
  /// A rougher estimate of the same.
  BigInt GetIdleGold(int sec, bool offline, bool isAllEquip) const;

  std::vector<std::shared_ptr<QuestData>> quests;
  /// The stage's own chest was claimed.
  bool isClearedQuests = false;
  /// UTC ticks; 0 before the start.
  std::int64_t timeAttack_StartTime = 0;
  bool timeAttack_TimeOver = false;
  /// The stages whose time attack was won.
  OrderedMap<int, bool> timeAttack_Data;
  /// By layer.
  OrderedMap<int, std::shared_ptr<FactoryData>> FactoryDatas;
  int QuestClearCount = 0;
  /// The player has come in from the world map.
  bool IsStageStart = false;
  /// Never negative. Change it through `UserData::AddGold`.
  BigInt gold;
  int Idx;
  /// The press's level and manager.
  int CreateFactoryLevel = 1;
  int CreateManagerIdx = FactoryData::kNoManager;
  int gameType;
  /// What `QuestClearCount` was when the stage was cleared. Not stored.
  int QuestClearCountForLog = 0;

 private:
  void SetQuestCount(QUESTTYPE type, const BigInt& value, int layer);

  /// The quests by type; quests without a row are under `NONE`. Not stored.
  std::map<QUESTTYPE, std::vector<std::shared_ptr<QuestData>>> ProcessQuest;
  BigInt MoldPriceOf(const MoldSpeedInfo::Info& row) const;
};

}  // namespace cw

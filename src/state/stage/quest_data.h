#pragma once

#include "engine/data/big_int.h"
#include "tables/stages/quest_info.h"
#include "tables/stages/stage_info.h"

namespace cw {

/// One quest of a stage. It counts before it is accepted and after it is cleared: those two only
/// decide whether it can be claimed.
class QuestData {
 public:
  static constexpr int StartQuestOrder = 1;

  /// `row` is null for an order that the stage does not have; such a quest is never claimed.
  QuestData(int gameType, int order, const StageQuestInfo* row)
      : Order(order), gameType(gameType), row(row) {}

  const StageQuestInfo* stageQuestInfo() const { return row; }
  const QuestInfo::Info* questInfo() const;
  QUESTTYPE questType() const;
  QUESTPROCESSINGTYPE questProcessingType() const;
  /// The line that the quest is tied to, or -1 for all of them.
  int questIdx() const;
  BigInt MaxCount() const;
  bool PossibleClear() const;

  void AddCount(int layer, const BigInt& amount);
  void SetCount(int layer, const BigInt& value);
  /// False if it was accepted before.
  bool AcceptQuest();
  /// Shows and grants the quest's chest, once. Use `StageData::ClearQuest`, which also counts it.
  bool Clear();

  int Order;
  BigInt CurCount;
  bool isAcceptQuest = false;
  bool isCleared = false;
  int gameType;
  /// Set by the quest bar while it shows the quest: a REALTIME quest counts only then. Not stored.
  bool IsAcitveQuest = false;

 private:
  bool TakesCountsOf(int layer) const;

  const StageQuestInfo* row;
};

}  // namespace cw

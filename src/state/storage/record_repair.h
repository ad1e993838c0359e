#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "state/saved_record.h"

namespace cw {

/// Brings a record that was just read into line with the tables, which may have changed since it
/// was stored. Afterwards every id in it has its row, and every level is one that exists.
class RecordRepair {
 public:
  /// Names in `faults` each repair that is worth saving.
  static void Run(SavedRecord& record, std::vector<std::string>& faults);

  /// Collects the cakes of every stage reached, in the main game and in each stored event. Then
  /// deletes the stored events that are over and settled.
  static void checkStageCollection(SavedRecord& main);

 private:
  RecordRepair(SavedRecord& record, std::vector<std::string>& faults)
      : record(record), faults(faults) {}

  void InitInventories();
  void InitCardDatas();
  void CheckOffers();
  void CheckStage();
  void CheckQuests(StageData& stage);
  void checkStageMachineIdx(StageData& stage);
  void CheckSlots(std::vector<bool>& slots);
  void CheckManager(int& managerIdx);
  void Bound(int& value, int low, int high, std::string_view name);

  SavedRecord& record;
  std::vector<std::string>& faults;
};

}  // namespace cw

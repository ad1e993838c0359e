#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/base/handle.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/storage/save_control.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw {

/// Starts the game as far as the records, in the order that the application does: the tables, the
/// main record, and only then saving.
inline UserData& StartRecords() {
  Metadata::LoadNow();
  Me::Home().InitUserData();
  SaveControl::Current().isStartGame = true;
  return Me::Home();
}

/// The records' share of a game switch.
inline UserData& SwitchRecord(int gameType) {
  Me::Home().ResetOfflineRewardTime();
  Me::Home().SaveData();
  SetCurrentGameType(gameType);
  Me::Home().InitUserData();
  return Me::Home();
}

/// Opens every line of the stage, and seats the managers of the lines and of the press.
inline void StaffStage(UserData& record) {
  StageData& stage = *record.CurrentStageData;
  record.AddItemCount(DataIndex::MoldManagerIdx, 1);
  stage.EquipCreateFactoryManager(DataIndex::MoldManagerIdx);
  for (const auto& [layer, line] : stage.FactoryDatas) {
    const int manager = stage.stageInfo()->ManagerLevels.at(layer - 1).cardIdx;
    record.AddItemCount(manager, 1);
    record.GetCard(manager)->Equip(layer);
    record.AddOpennedFactory(line->Idx);
    line->OpenFactory();
    line->EquipManager(manager);
  }
}

/// The last stage, fully staffed, with every card of the game and a gold of 300 digits.
inline void PlayToLateGame(UserData& record) {
  record.ForcedClearStage(Metadata::Stage().GetInfos(record.GameType).back().key);
  for (const auto& [idx, card] : Metadata::Card().Infos()) {
    if (card.IsEventCard() == record.IsEventRecord()) record.AddItemCount(idx, 500);
  }
  record.AddItemCount(DataIndex::UpgradeCardItem, 1'000'000);
  record.AddItemCount(DataIndex::FreeCashIdx, 2500);
  for (const auto& [idx, card] : record.cards) {
    while (card->PossibleLevelup()) card->AddLevel();
  }
  StaffStage(record);
  for (const auto& [layer, line] : record.CurrentStageData->FactoryDatas) {
    line->UpgradeLevel(Metadata::UpgradeMaxLevel() - 1);
    line->OpenSlot();
  }
  for (int number = 1; number <= record.CurrentStageData->GetStageNum(); ++number) {
    Me::GetBaseHome().collectionData.AddCollection(record.GameType, number);
  }
  record.AddGold(BigInt::Pow(10, 299));
  record.shopData.RefreshRandCards();
  record.SetMaxTutorialFlag();
}

/// A main screen that only notes what it is asked to show.
class RecordingScreen : public MainScreenPort, public Tracked {
 public:
  struct OfflineOffer {
    bool operator==(const OfflineOffer&) const = default;

    int sec;
    int extraSec;
    BigInt gold;
  };

  RecordingScreen() { Ports::Connect<MainScreenPort>(this); }

  void ShowToast(std::string_view textKey) override { toasts.emplace_back(textKey); }
  void PresentRewards(RewardPopupRequest request) override {
    rewards.push_back(std::move(request));
  }
  void OpenOfflinePopup(int sec, int extraSec, const BigInt& gold) override {
    offers.push_back({sec, extraSec, gold});
  }
  void OpenPartTimeManager(int /*layer*/) override { ++partTimePopups; }
  int InterstitialAdsCool() const override { return adCooldown; }
  void SetInterstitialAdsCool(int seconds) override { adCooldown = seconds; }

  std::vector<std::string> toasts;
  std::vector<RewardPopupRequest> rewards;
  std::vector<OfflineOffer> offers;
  int partTimePopups = 0;
  int adCooldown = 0;
};

}  // namespace cw

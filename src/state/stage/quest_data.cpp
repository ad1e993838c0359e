/*
 * Follows one stage quest from acceptance through counting to its chest. Counts reach `CurCount`
 * only if the quest's processing type and layer let them through, and `PossibleClear` compares the
 * result with the table row. `Clear` then marks the quest, draws the chest, shows the lines in the
 * popup and grants the same lines to the record. A quest without a row can be asked anything, but
 * it cannot be cleared.
 */
#include "state/stage/quest_data.h"

#include <utility>

#include "core/data_index.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"
#include "tables/rewards/chest_info.h"

namespace cw {
namespace {

/// The first quest of this stage teaches the reward popup's doubling offer.
constexpr int kRewardTutorialStageIdx = DataIndex::StageBaseIdx + 3;
constexpr float kDimBeforeAdSeconds = 0.25f;

void AddPassValueLine(RewardList& rewards, const StageData& stage) {
  const auto* station = Metadata::EventPointMaker().GetInfo(stage.gameType, stage.GetStageNum());
  if (station == nullptr) return;
  // The line goes in at the front, so the popup lists it before the chest's own lines.
  rewards.emplace(rewards.begin(), DataIndex::EventPointIdx, station->rewardPointPass);
}

void PresentQuestChest(const UserData& record, const ChestInfo::Info& chest, RewardList rewards) {
  const StageData& stage = *record.CurrentStageData;
  RewardPopupRequest request{.rewards = std::move(rewards), .adDouble = chest.Ad_double};
  // The cases exclude each other, and a possible ad comes first: then neither the popup's tutorial
  // nor the floor's tutorial check is asked for. The closing actions capture nothing, so they do
  // not depend on this record or stage still being there.
  if (record.PossiblePlayAds()) {
    request.claimAdsLabel = true;
    request.onClose = [] {
      Ports::MainScreen().ShowLoadingDimFor(kDimBeforeAdSeconds);
      TycoonHelper::PlayInterstitialAds();
    };
  } else if (record.ContainTutorialFlag(TUTORIAL_FLAG::CLICK_NEXT_STAGE)) {
    request.showTutorial = !record.IsEventRecord() && stage.Idx == kRewardTutorialStageIdx &&
                           stage.QuestClearCount == 0;
  } else {
    request.onClose = [] { Ports::Floor().CheckTutorial(); };
  }
  Ports::MainScreen().PresentRewards(std::move(request));
}

/// The pass value goes to the quest's own event, whether or not that is still running.
void GrantQuestChest(UserData& record, const RewardList& rewards) {
  for (const RewardData& line : rewards) {
    // Event points are kept in the event data and not in the inventory, so this line must not go
    // through `AddItemCount`.
    if (line.Idx == DataIndex::EventPointIdx) {
      record.eventData.pointPassValue += line.Amount;
    } else {
      record.AddItemCount(line.Idx, line.Amount);
    }
  }
}

}  // namespace

const QuestInfo::Info* QuestData::questInfo() const {
  return row != nullptr ? row->QuestInfo : nullptr;
}

QUESTTYPE QuestData::questType() const {
  return questInfo() != nullptr ? questInfo()->QuestType : QUESTTYPE::NONE;
}

QUESTPROCESSINGTYPE QuestData::questProcessingType() const {
  return questInfo() != nullptr ? questInfo()->ProcessingType : QUESTPROCESSINGTYPE::REALTIME;
}

int QuestData::questIdx() const {
  return questInfo() != nullptr ? questInfo()->QuestIdx : QuestInfo::AllStageQuestIdx;
}

// The -1 only tells callers that there is no row. `PossibleClear` tests the row itself, as a count
// of 0 would already reach -1.
BigInt QuestData::MaxCount() const { return row != nullptr ? row->MaxCount : -1; }

bool QuestData::PossibleClear() const {
  return row != nullptr && isAcceptQuest && !isCleared && CurCount >= row->MaxCount;
}

bool QuestData::TakesCountsOf(int layer) const {
  // An `ACCURE` quest counts even before it is the active one; any other type counts only while it
  // is active. A quest with index 3 then takes layer 3 alone, and one with `AllStageQuestIdx`
  // takes every layer.
  const bool isCounting = questProcessingType() == QUESTPROCESSINGTYPE::ACCURE || IsAcitveQuest;
  return isCounting && (questIdx() == layer || questIdx() == QuestInfo::AllStageQuestIdx);
}

void QuestData::AddCount(int layer, const BigInt& amount) {
  // The count is not capped at `MaxCount`, which is why `PossibleClear` tests for at least that
  // much.
  if (TakesCountsOf(layer)) CurCount += amount;
}

void QuestData::SetCount(int layer, const BigInt& value) {
  if (TakesCountsOf(layer)) CurCount = value;
}

// True only for the call that accepts the quest; later calls change nothing and return false.
bool QuestData::AcceptQuest() { return !std::exchange(isAcceptQuest, true); }

bool QuestData::Clear() {
  UserData& record = Me::GetHomeType(gameType);
  // This copy of the shared pointer keeps the stage, and so the reference passed on below, alive
  // until the method ends.
  const auto stage = record.CurrentStageData;
  const StageInfo::Info* stageRow = stage ? stage->stageInfo() : nullptr;
  // The count is not tested here, so the caller must ask `PossibleClear` first.
  if (!isAcceptQuest || isCleared || row == nullptr || stageRow == nullptr) return false;
  // Set before anything is handed out, so a second call returns false and pays nothing. The quest
  // stays cleared, and the result is true, even when no chest can be drawn.
  isCleared = true;
  record.AddTotalQuestClear(1);

  const int chestIdx = stageRow->QuestRewardChestIdx;
  auto rewards = TycoonHelper::GetChestGacha(chestIdx);
  if (!rewards) return true;
  // The pass line must be added before the next two calls, so that it is both shown and granted.
  if (record.IsEventRecord()) AddPassValueLine(*rewards, *stage);
  PresentQuestChest(record, *Metadata::Chest().GetInfo(chestIdx), *rewards);
  GrantQuestChest(record, *rewards);
  return true;
}

}  // namespace cw

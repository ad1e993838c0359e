#include "state/stage/stage_data.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/data_index.h"
#include "core/time_util.h"
#include "state/game_time.h"
#include "state/ports.h"
#include "state/saturate.h"
#include "tables/metadata.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

int RewardLevelsReached(int level) {
  const std::vector<int>& levels = Metadata::UpgradeValue().RewardLevels();
  const auto last =
      std::find_if(levels.rbegin(), levels.rend(), [&](int at) { return at <= level; });
  return static_cast<int>(levels.rend() - last);
}

}  // namespace

StageData::StageData(int gameType, int idx) : Idx(idx), gameType(gameType) {
  const ProductInfo::Info* product = productInfo();
  if (product == nullptr) return;
  int layer = 0;
  for (const int machineIdx : product->Machines) AddFactory(++layer, machineIdx);
}

const StageInfo::Info* StageData::stageInfo() const {
  return Metadata::Stage().GetInfo(gameType, Idx);
}

const ProductInfo::Info* StageData::productInfo() const {
  return Metadata::Product().GetInfo(gameType, GetStageNum());
}

const MoldSpeedInfo::Info* StageData::moldSpeedInfo() const {
  return Metadata::MoldSpeed().GetInfo(CreateFactoryLevel);
}

std::shared_ptr<FactoryData> StageData::AddFactory(int layer, int idx) {
  std::shared_ptr<FactoryData>& line = FactoryDatas[layer];
  if (!line) line = std::make_shared<FactoryData>(gameType, idx, layer);
  return line;
}

void StageData::EquipCreateFactoryManager(int idx) {
  CreateManagerIdx = idx;
  if (idx == FactoryData::kNoManager || idx == DataIndex::PartTimeManagerIdx) return;
  AddQuestCount(QUESTTYPE::EQUIP_MANAGER, 1);
  AddQuestCount(QUESTTYPE::EQUIP_MANAGER_MOLD, 1);
}

void StageData::ClearStage() {
  FactoryDatas.Clear();
  RemoveQuests();
}

void StageData::AddQuest(int order) {
  const StageInfo::Info* row = stageInfo();
  quests.push_back(std::make_shared<QuestData>(
      gameType, order, row != nullptr ? row->GetQuestInfo(order) : nullptr));
}

void StageData::CompleteQuests() {
  if (const StageInfo::Info* row = stageInfo()) {
    for (const auto& [order, quest] : row->Quests) {
      if (!GetQuest(order)) AddQuest(order);
    }
  }
  SortQuests();
  ResetProcessQuestDatas();
}

void StageData::SortQuests() { std::ranges::stable_sort(quests, {}, &QuestData::Order); }

void StageData::ResetProcessQuestDatas() {
  ProcessQuest.clear();
  for (const auto& quest : quests) ProcessQuest[quest->questType()].push_back(quest);
}

std::span<const std::shared_ptr<QuestData>> StageData::ProcessQuests(QUESTTYPE type) const {
  const auto found = ProcessQuest.find(type);
  if (found == ProcessQuest.end()) return {};
  return found->second;
}

std::shared_ptr<QuestData> StageData::GetQuest(int order) const {
  const auto found = std::ranges::find(quests, order, &QuestData::Order);
  return found != quests.end() ? *found : nullptr;
}

void StageData::AddQuestCount(QUESTTYPE type, const BigInt& amount, int layer) {
  for (const auto& quest : ProcessQuests(type)) quest->AddCount(layer, amount);
  Ports::MainScreen().UpdateQuestUI();
}

void StageData::UpdateQuestCount(QUESTTYPE type, const BigInt& value, int layer) {
  SetQuestCount(type, value, layer);
  Ports::MainScreen().UpdateQuestUI();
}

void StageData::SetQuestCount(QUESTTYPE type, const BigInt& value, int layer) {
  for (const auto& quest : ProcessQuests(type)) quest->SetCount(layer, value);
}

// A line's count also reaches the quests of all lines. So the totals come last, and only then is
// the quest bar redrawn.
void StageData::CollectFactoriesLevel() {
  int totalLevels = std::max(CreateFactoryLevel - 1, 0);
  int totalJumps = 0;
  for (const auto& [layer, line] : FactoryDatas) {
    const int levels = line->IsOpened ? line->Level - 1 : 0;
    const int jumps = RewardLevelsReached(levels + 1);
    SetQuestCount(QUESTTYPE::UPGRADE_MACHINE, levels, layer);
    SetQuestCount(QUESTTYPE::JUMP_MACHINE, jumps, layer);
    totalLevels += levels;
    totalJumps += jumps;
  }
  SetQuestCount(QUESTTYPE::UPGRADE_MACHINE, totalLevels, kAllLayers);
  UpdateQuestCount(QUESTTYPE::JUMP_MACHINE, totalJumps);
}

void StageData::CollectSlotsOpen() {
  int total = 0;
  for (const auto& [layer, line] : FactoryDatas) {
    const int added = line->IsOpened ? line->OpenedSlotCount() - 1 : 0;
    SetQuestCount(QUESTTYPE::SLOT_ADDSLOT, added, layer);
    total += added;
  }
  UpdateQuestCount(QUESTTYPE::SLOT_ADDSLOT, total);
}

bool StageData::IsContainsActiveQuest(QUESTTYPE type, int layer) const {
  return std::ranges::any_of(ProcessQuests(type), [&](const auto& quest) {
    return quest->isAcceptQuest && !quest->isCleared && !quest->PossibleClear() &&
           (quest->questIdx() == kAllLayers || quest->questIdx() == layer);
  });
}

void StageData::ClearQuest(int order) {
  const auto quest = GetQuest(order);
  if (quest && quest->Clear()) ++QuestClearCount;
  Ports::MainScreen().UpdateQuestUI();
}

void StageData::RemoveQuests() {
  quests.clear();
  ProcessQuest.clear();
  QuestClearCountForLog = std::exchange(QuestClearCount, 0);
}

int StageData::MaxQuestClearCount() const {
  const StageInfo::Info* row = stageInfo();
  return row != nullptr ? row->PossibleNextStageClearQuestValue : std::numeric_limits<int>::max();
}

void StageData::InitTimeAttack() {
  timeAttack_StartTime = 0;
  timeAttack_TimeOver = false;
}

void StageData::SetStartTimeAttack() { timeAttack_StartTime = GameTime::UtcTicks(); }

bool StageData::IsTimeAttackOpenPopup(int stageIdx) const {
  return Metadata::StageTimeAttack().IsTimeAttack(stageIdx) &&
         !timeAttack_Data.Contains(stageIdx) && timeAttack_StartTime == 0;
}

bool StageData::IsTimeAttack(int stageIdx, bool timeover) {
  const auto* attack = Metadata::StageTimeAttack().GetInfo(stageIdx);
  if (attack == nullptr || timeAttack_Data.Contains(stageIdx)) return false;
  if (timeover || timeAttack_StartTime == 0) return true;
  if (QuestClearCount >= attack->ClearCount) return !timeAttack_TimeOver;
  if (GameTime::SecondsSince(timeAttack_StartTime) <= attack->Time) return true;
  timeAttack_TimeOver = true;
  return false;
}

std::string StageData::GetRemainTimeAttack(int stageIdx) const {
  const auto* attack = Metadata::StageTimeAttack().GetInfo(stageIdx);
  if (attack == nullptr || timeAttack_StartTime == 0) return "-";
  const std::int64_t left =
      std::int64_t{attack->Time} - GameTime::SecondsSince(timeAttack_StartTime);
  return left >= 0 ? TimeUtil::GetTimeStringFromIntSec(Saturate(left)) : "-";
}

}  // namespace cw

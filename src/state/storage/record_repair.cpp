/*
 * Checks a loaded record against the tables and changes in place whatever no longer fits. Entries
 * without a row are removed or reset, numbers are pulled into range, and a stage or its lines are
 * rebuilt when they do not match. Cards are handled before the stage, because the stage steps walk
 * the remaining cards to unequip them. Repairs add a name to the shared fault list. The collection
 * pass is a separate entry that works from the stage reached, and for events it reads their stored
 * text directly.
 */
#include "state/storage/record_repair.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/host/host.h"
#include "state/storage/record_keys.h"
#include "tables/events/event_period_info.h"
#include "tables/events/event_point_info.h"
#include "tables/metadata.h"
#include "tables/rewards/item_info.h"
#include "tables/shop/ad_double_info.h"
#include "tables/stages/stage_collection_info.h"

namespace cw {
namespace {

/// The one event whose cakes belong to another's collection.
constexpr int kSharedCollectionEvent = 3;
// Stages reached in event 3 are therefore collected under group 2, while other events use their
// own id as the group.
constexpr int kSharedCollectionGroup = 2;

bool IsItem(int idx) { return Metadata::Item().Infos().Contains(idx); }

bool IsCard(int idx) { return Metadata::Card().Infos().contains(idx); }

/// The last stage that comes before `idx`, or else the first of all.
int NearestStage(int gameType, int idx) {
  // Starting from the first stage covers an `idx` below every row. With rows 101, 102 and 105, an
  // `idx` of 104 gives 102. Taking the maximum means the rows need no particular order.
  int nearest = Metadata::Stage().GetFirstStageIdx(gameType);
  for (const StageInfo::Info& row : Metadata::Stage().GetInfos(gameType)) {
    if (row.key <= idx) nearest = std::max(nearest, row.key);
  }
  return nearest;
}

void CollectUpTo(StageCollectionData& collection, int group, int stageIdx) {
  // The larger of the two table counts caps the loop, so an absurdly high stored stage cannot make
  // it run on. With 5 known and a `stageIdx` of the base plus 3, numbers 1 to 3 are collected; at
  // or below the base, none are.
  const int known = std::max<int>(Metadata::Stage().GetInfoLength(group),
                                  std::ssize(Metadata::StageCollection().GetInfoList(group)));
  for (int number = 1; number <= known && DataIndex::StageBaseIdx + number <= stageIdx; ++number) {
    collection.AddCollection(group, number);
  }
}

void CollectStoredEvent(StageCollectionData& collection, int eventId) {
  Preferences& preferences = Host::Current().preferences;
  const std::string key = RecordKey(eventId);
  // A damaged text is left for the event's own load, which sets it aside.
  const std::optional<Json> stored = Json::Parse(preferences.GetString(key));
  if (!stored) return;

  const int group = eventId == kSharedCollectionEvent ? kSharedCollectionGroup : eventId;
  CollectUpTo(collection, group, (*stored)["CurrentStageData"]["Idx"].AsInt());
  // Must follow the collecting above, since deleting the text loses the stage it holds. A closed
  // event whose exchange flag is not set keeps its text.
  if (Metadata::EventPeriod().IsClosedEvent(eventId) &&
      (*stored)["EventData"]["isCloseExChange"].AsBool()) {
    preferences.DeleteKey(key);
    preferences.DeleteKey(BoxTimeKey(eventId));
  }
}

}  // namespace

void RecordRepair::Run(SavedRecord& record, std::vector<std::string>& faults) {
  RecordRepair repair(record, faults);
  repair.InitInventories();
  repair.InitCardDatas();
  repair.CheckOffers();
  repair.CheckStage();
  repair.Bound(record.eventData.pointLevel, 0, Metadata::EventPoint().GetMaxLevel(), "pointLevel");
  repair.Bound(record.remainAdActivationCount, 0, Metadata::AdDouble().GetDataCount(),
               "remainAdActivationCount");
}

void RecordRepair::checkStageCollection(SavedRecord& main) {
  // Without a main stage the whole pass is skipped, so no stored event is deleted either.
  if (!main.CurrentStageData) return;
  for (const auto& group : Metadata::StageCollection().GetInfos()) {
    if (group.gameType == kMainGameType) {
      CollectUpTo(main.collectionData, kMainGameType, main.CurrentStageData->Idx);
    } else {
      CollectStoredEvent(main.collectionData, group.gameType);
    }
  }
}

void RecordRepair::Bound(int& value, int low, int high, std::string_view name) {
  // `std::clamp` is undefined when the upper limit is below the lower one, which a table maximum
  // of 0 with a `low` of 1 would cause; the inner `max` then makes both limits 1. Passing the same
  // value twice forces the field to that value.
  const int sound = std::clamp(value, low, std::max(low, high));
  if (sound != value) faults.emplace_back(name);
  value = sound;
}

void RecordRepair::InitInventories() {
  // Walks the keys rather than the map itself, because the body removes entries.
  for (const int idx : record.inventory.Keys()) {
    if (IsItem(idx)) {
      int& count = record.inventory[idx].Count;
      // A negative count becomes 0 without being named as a fault, unlike a removed entry.
      count = std::max(count, 0);
      continue;
    }
    LogWarning("Abnormal Key: {}", idx);
    record.inventory.Remove(idx);
    LogWarning("Abnormal Key Deleted: {}", idx);
    faults.emplace_back("inventory");
  }
}

void RecordRepair::InitCardDatas() {
  for (const int idx : record.cards.Keys()) {
    // A card needs a row in both tables; with only one of them it is dropped.
    if (IsItem(idx) && IsCard(idx)) {
      CardData& card = *record.cards[idx];
      // The map key is taken as the truth, and the card's own `Idx` is made to agree.
      Bound(card.Idx, idx, idx, "Idx");
      Bound(card.Level, 1, Metadata::CardUpgrade().GetMaxLevel(card.Type()), "Level");
      continue;
    }
    record.cards.Remove(idx);
    LogWarning("Abnormal Key Deleted: {}", idx);
    faults.emplace_back("cards");
  }
}

void RecordRepair::CheckOffers() {
  for (RandCardData& offer : record.shopData.randCardList) {
    if (!offer.IsExist() || IsCard(offer.CardIdx)) continue;
    // The slot is emptied but stays in the list, so the other offers keep their positions.
    offer = {};
    faults.emplace_back("randCardList");
  }
  for (auto& [idx, count] : record.packageData.packageBuy) {
    // Half the range leaves room to add as much again without overflowing an `int`.
    Bound(count, 0, std::numeric_limits<int>::max() / 2, "packageBuy");
  }
}

void RecordRepair::CheckStage() {
  // A reference to the record's own pointer, so that assigning a new stage below replaces the one
  // in the record.
  std::shared_ptr<StageData>& stage = record.CurrentStageData;
  if (!stage) {
    faults.emplace_back("CurrentStageData");
    return;
  }
  // A stage without a row could never be cleared.
  if (!Metadata::Stage().GetInfos(record.GameType).Contains(stage->Idx)) {
    stage = std::make_shared<StageData>(record.GameType, NearestStage(record.GameType, stage->Idx));
    // The new stage does not take over the old lines, so no card may go on claiming a place on one
    // of them.
    for (const auto& [idx, card] : record.cards) card->UnEquip();
    faults.emplace_back("CurrentStageData");
  }
  Bound(stage->CreateFactoryLevel, 1, Metadata::MoldSpeed().MaxLevel(), "CreateFactoryLevel");
  CheckManager(stage->CreateManagerIdx);
  CheckQuests(*stage);
  // Runs before the loop below, so that lines it adds or puts back have their levels, managers and
  // slots checked too.
  checkStageMachineIdx(*stage);
  for (const auto& [layer, line] : stage->FactoryDatas) {
    Bound(line->Layer, layer, layer, "Layer");
    Bound(line->Level, 1, Metadata::UpgradeValue().MaxLevel(), "Level");
    CheckManager(line->ManagerIdx);
    CheckSlots(line->SlotOpens);
  }
}

/// A quest that is gone, or cleared without being counted, could leave too few to end the stage.
void RecordRepair::CheckQuests(StageData& stage) {
  std::set<int> orders;
  // The first quest with a given `Order` stays and later ones go. The set is captured by
  // reference, so copies of the predicate share it.
  const auto isRepeated = [&](const auto& quest) { return !orders.insert(quest->Order).second; };
  if (std::erase_if(stage.quests, isRepeated) > 0) faults.emplace_back("quests");
  stage.CompleteQuests();

  const int cleared =
      static_cast<int>(std::ranges::count(stage.quests, true, &QuestData::isCleared));
  // Using the value itself as the upper limit means it can only be raised. A stored 2 with 3
  // cleared quests becomes 3, while a stored 5 stays 5.
  Bound(stage.QuestClearCount, cleared, stage.QuestClearCount, "QuestClearCount");
}

/// A line without its first slot would stop every cake.
void RecordRepair::CheckSlots(std::vector<bool>& slots) {
  // The length is tested first, so `front()` is reached only for a list of full length. Resizing
  // keeps the flags already there, adds closed slots or cuts the surplus.
  if (std::ssize(slots) == FactoryData::SlotFullCount && slots.front()) return;
  slots.resize(FactoryData::SlotFullCount);
  slots.front() = true;
  faults.emplace_back("SlotOpens");
}

void RecordRepair::CheckManager(int& managerIdx) {
  // The first two values are valid although they need not have a card row.
  if (managerIdx == FactoryData::kNoManager || managerIdx == DataIndex::PartTimeManagerIdx ||
      IsCard(managerIdx)) {
    return;
  }
  managerIdx = FactoryData::kNoManager;
  faults.emplace_back("ManagerIdx");
}

// Compares the lines with the machines of the stage's product and, if they disagree, rebuilds them
// as one line for each machine. Without a product there is nothing to compare with, and the lines
// stay.
void RecordRepair::checkStageMachineIdx(StageData& stage) {
  const ProductInfo::Info* product = stage.productInfo();
  if (product == nullptr) return;
  const std::vector<int>& machines = product->Machines;
  const int lineCount = static_cast<int>(machines.size());
  const auto isLayer = [&](int layer) { return layer >= 1 && layer <= lineCount; };
  const auto hasListedMachine = [&](const auto& entry) {
    return std::ranges::find(machines, entry.second->Idx) != machines.end();
  };

  const std::vector<int> layers = stage.FactoryDatas.Keys();
  // Map keys are distinct, so the right count with every key in range means exactly layers 1 to
  // `lineCount`. For three machines, layers 1, 2 and 4 have the right count but fail on 4.
  if (std::ssize(layers) != lineCount || !std::ranges::all_of(layers, isLayer)) {
    LogWarning("Product 기계 데이터 테이블과 Count 불일치!");
  } else if (!std::ranges::all_of(stage.FactoryDatas, hasListedMachine)) {
    LogWarning("Product 기계 데이터 테이블과 Idx 불일치!");
  } else {
    return;
  }

  // Emptying the map first drops surplus layers; only those from 1 to `lineCount` are put back,
  // keeping their stored line where there is one.
  const auto stored = std::exchange(stage.FactoryDatas, {});
  for (int layer = 1; layer <= lineCount; ++layer) {
    if (const auto line = stored.Get(layer)) stage.FactoryDatas.Add(layer, line);
    FactoryData& line = *stage.AddFactory(layer, machines[layer - 1]);
    line.setIdx(machines[layer - 1]);
    line.setManagerIdx(FactoryData::kNoManager);
  }
  for (const auto& [idx, card] : record.cards) {
    // The lines have just lost their managers, so the cards must let go of their layers as well,
    // or the two sides would disagree.
    if (card->FactoryLayer > 0) card->UnEquip();
  }
  faults.emplace_back("FactoryDatas");
}

}  // namespace cw

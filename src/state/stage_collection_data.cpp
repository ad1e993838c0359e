#include "state/stage_collection_data.h"

#include <algorithm>

#include "core/game_type.h"
#include "tables/metadata.h"
#include "tables/stages/stage_collection_info.h"

namespace cw {
namespace {

template <class Collection>
auto* FindEntry(Collection& collection, int gameType, int index) {
  auto* entries = collection.Find(gameType);
  return entries != nullptr ? entries->Find(index) : nullptr;
}

}  // namespace

bool StageCollectionData::IsCollection(int gameType, int index) const {
  return FindEntry(collection, gameType, index) != nullptr;
}

int StageCollectionData::GetCollectionCount(int gameType) const {
  const auto* entries = collection.Find(gameType);
  return entries != nullptr ? static_cast<int>(entries->size()) : 0;
}

void StageCollectionData::SetCollectionGem(int gameType, int index, bool gem) {
  if (Entry* entry = FindEntry(collection, gameType, index)) *entry = {.gem = gem, .view = true};
}

void StageCollectionData::SetCollectionView(int gameType, int index, bool view) {
  if (Entry* entry = FindEntry(collection, gameType, index)) entry->view = view;
}

bool StageCollectionData::IsCollectionGem(int gameType, int index) const {
  const Entry* entry = FindEntry(collection, gameType, index);
  return entry == nullptr || entry->gem;
}

bool StageCollectionData::IsCollectionView(int gameType, int index) const {
  const Entry* entry = FindEntry(collection, gameType, index);
  return entry == nullptr || entry->view;
}

bool StageCollectionData::IsReddot() const {
  return std::ranges::any_of(Metadata::StageCollection().GetInfos(), [this](const auto& group) {
    const int type = group.gameType;
    if (type == kMainGameType) {
      return std::ranges::any_of(group.entries, [&](const auto& cake) {
        return !IsCollectionGem(type, cake.Idx) || !IsCollectionView(type, cake.Idx);
      });
    }
    return !IsCollectionGroupReward(type) &&
           std::ranges::all_of(group.entries,
                               [&](const auto& cake) { return IsCollection(type, cake.Idx); });
  });
}

}  // namespace cw

#pragma once

#include "engine/data/ordered_map.h"

namespace cw {

/// The cakes collected, by game type and stage number.
class StageCollectionData {
 public:
  struct Entry {
    /// Its reward was taken.
    bool gem = false;
    /// The player has seen it.
    bool view = false;
  };

  void AddCollection(int gameType, int index) { collection[gameType].Add(index, {}); }
  bool IsCollection(int gameType, int index) const;
  int GetCollectionCount(int gameType) const;

  /// Both leave an uncollected cake alone. Taking the reward also counts as seeing the cake.
  void SetCollectionGem(int gameType, int index, bool gem);
  void SetCollectionView(int gameType, int index, bool view);
  /// Both are true for an uncollected cake: there is nothing to take or to see.
  bool IsCollectionGem(int gameType, int index) const;
  bool IsCollectionView(int gameType, int index) const;

  void SetCollectionGroupReward(int gameType) { collectionGroupReward[gameType] = true; }
  bool IsCollectionGroupReward(int gameType) const { return collectionGroupReward.Get(gameType); }

  /// Whether there is anything to take or to see.
  bool IsReddot() const;

  OrderedMap<int, bool> collectionGroupReward;
  OrderedMap<int, OrderedMap<int, Entry>> collection;
};

}  // namespace cw

/*
 * Holds a weighted pool that can be drawn from with or without putting the item back. Adding and
 * erasing keep a running weight total in step with the list, and a draw walks the list against a
 * number below that total. A saved copy of both lets a caller drain the pool and refill it.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "core/random_range.h"

namespace cw::Util {

/// Picks among items by weight.
template <class T>
class SimpleRatioSelector {
 public:
  struct RatioItem {
    bool operator==(const RatioItem&) const = default;

    T item;
    int ratio = 0;
  };
  /// Gives a number from `start` up to, but without, `end`.
  using CustomRandom = std::function<int(int start, int end)>;

  void AddItem(T item, int ratio) { AddItem({std::move(item), ratio}); }
  void AddItem(RatioItem entry) {
    total_ratio += entry.ratio;
    items.push_back(std::move(entry));
  }
  // Takes out the first equal entry; duplicates stay, and an unknown entry changes nothing.
  void RemoveItem(const RatioItem& entry) {
    const auto found = std::find(items.cbegin(), items.cend(), entry);
    if (found != items.cend()) Erase(found);
  }

  /// Gives `T{}` when there are no items, and the first item when none has weight.
  T SelectRandom(const CustomRandom& custom_random = {}) const {
    return items.empty() ? T{} : Pick(custom_random)->item;
  }
  T SelectRandom(const CustomRandom& custom_random, bool isRemove) {
    if (items.empty()) return T{};
    const auto picked = Pick(custom_random);
    // Copied first, as the erase invalidates the position.
    T item = picked->item;
    if (isRemove) Erase(picked);
    return item;
  }

  void SaveItems() {
    save_items = items;
    save_total_ratio = total_ratio;
  }
  // Without an earlier save this empties the pool.
  void RestoreItems(bool isClearSavedItems) {
    items = save_items;
    total_ratio = save_total_ratio;
    if (!isClearSavedItems) return;
    save_items.clear();
    save_total_ratio = 0;
  }
  void Clear() { *this = {}; }

  const std::vector<RatioItem>& Items() const { return items; }
  int TotalRatio() const { return total_ratio; }
  int RemainingCount() const { return static_cast<int>(items.size()); }

 private:
  using Position = typename std::vector<RatioItem>::const_iterator;

  // With weights 2, 3 and 5, a roll of 4 falls to 2 after the first entry and to -1 after the
  // second, which is taken. The last entry takes whatever is left, so a custom number that is too
  // high still gives a valid position.
  Position Pick(const CustomRandom& custom_random) const {
    if (total_ratio <= 0) return items.begin();
    int rest = custom_random ? custom_random(0, total_ratio) : RandomRange(0, total_ratio);
    const auto last = items.end() - 1;
    for (auto entry = items.begin(); entry != last; ++entry) {
      rest -= entry->ratio;
      if (rest < 0) return entry;
    }
    return last;
  }
  void Erase(Position entry) {
    total_ratio -= entry->ratio;
    items.erase(entry);
  }

  std::vector<RatioItem> items;
  int total_ratio = 0;
  std::vector<RatioItem> save_items;
  int save_total_ratio = 0;
};

}  // namespace cw::Util

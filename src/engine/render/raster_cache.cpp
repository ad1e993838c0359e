/*
 * Keeps rasters by picture and size. They are handed out as shared pointers, so a dropped bitmap
 * lives on while a caller holds it. Finds and adds stamp their entries from one rising counter,
 * and Add drops the lowest stamps to make room.
 */
#include "engine/render/raster_cache.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/per_run.h"

namespace cw {

RasterCache& RasterCache::Current() { return PerRun<RasterCache>(); }

void RasterCache::FitBudgetTo(const Bitmap& screen) {
  budget = std::max(kLeastBudget, screen.Bytes() * kScreensOfBudget);
}

std::shared_ptr<const Bitmap> RasterCache::Find(const Key& key) {
  const auto found = entries.find(key);
  if (found == entries.end()) return nullptr;
  found->second.lastUse = ++uses;
  return found->second.bitmap;
}

std::shared_ptr<const Bitmap> RasterCache::FindLargest(int pictureId) {
  // The keys of one picture lie together, narrowest first.
  auto next = entries.lower_bound({pictureId + 1});
  // Key {8, 0, 0} sorts after all of picture 7, so the widest of 7, if there is one, lies just
  // before it.
  if (next == entries.begin() || std::prev(next)->first.pictureId != pictureId) return nullptr;
  Entry& largest = std::prev(next)->second;
  largest.lastUse = ++uses;
  return largest.bitmap;
}

std::shared_ptr<const Bitmap> RasterCache::Add(const Key& key, Bitmap bitmap) {
  bytes += bitmap.Bytes();
  // Making room before the insertion spares the new bitmap, which goes in even when it alone
  // exceeds the budget.
  while (bytes > budget && !entries.empty()) {
    Drop(std::ranges::min_element(entries, {}, [](auto& entry) { return entry.second.lastUse; }));
  }
  auto shared = std::make_shared<const Bitmap>(std::move(bitmap));
  entries[key] = {shared, ++uses};
  return shared;
}

void RasterCache::Forget(int pictureId) {
  auto entry = entries.lower_bound({pictureId});
  while (entry != entries.end() && entry->first.pictureId == pictureId) entry = Drop(entry);
}

RasterCache::Entries::iterator RasterCache::Drop(Entries::iterator entry) {
  bytes -= entry->second.bitmap->Bytes();
  return entries.erase(entry);
}

}  // namespace cw

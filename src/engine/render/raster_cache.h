#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/bitmap.h"

namespace cw {

/// The pixels of the pictures drawn lately. Past its budget it drops those unused for longest.
class RasterCache {
 public:
  struct Key {
    bool operator<(const Key& other) const {
      return std::tie(pictureId, width, height) <
             std::tie(other.pictureId, other.width, other.height);
    }

    int pictureId = 0;
    int width = 0;
    int height = 0;
  };

  static RasterCache& Current();

  /// A larger display needs larger rasters for the same scene.
  void FitBudgetTo(const Bitmap& screen);
  int NewPictureId() { return ++lastPictureId; }

  std::shared_ptr<const Bitmap> Find(const Key& key);
  /// The widest of the picture's rasters, or null.
  std::shared_ptr<const Bitmap> FindLargest(int pictureId);
  std::shared_ptr<const Bitmap> Add(const Key& key, Bitmap bitmap);
  void Forget(int pictureId);

 private:
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    std::uint64_t lastUse = 0;
  };
  using Entries = std::map<Key, Entry>;

  static constexpr std::size_t kLeastBudget = 48 << 20;
  static constexpr std::size_t kScreensOfBudget = 12;

  Entries::iterator Drop(Entries::iterator entry);

  Entries entries;
  std::size_t bytes = 0;
  std::size_t budget = kLeastBudget;
  std::uint64_t uses = 0;
  int lastPictureId = 0;
};

}  // namespace cw

#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"

namespace cw {

class Object;
class PopupShopBaseItem;
struct ShopRow;

/// The cells of a tab or table, each with the row that it was made for.
class ShopCells {
 public:
  void Add(Object& parent, std::string_view cellTemplate, const ShopRow* row);
  void Redraw();
  /// Whether any cell, from position `first` on, has something free.
  bool AnyAvailable(std::size_t first = 0) const;

 private:
  struct Entry {
    Handle<PopupShopBaseItem> cell;
    const ShopRow* row;
  };

  std::vector<Entry> entries;
};

}  // namespace cw

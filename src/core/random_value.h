#pragma once

#include <string>

#include "core/data_index.h"

namespace cw {

/// One line of a chest: an item or a card group, and the range its amount is rolled in.
struct RandomValue {
  static constexpr int NONEIDX = -1;

  bool IsCard() const { return DataIndex::IsCard(Idx); }
  bool IsCurrency() const { return DataIndex::IsCurrency(Idx); }
  bool operator==(const RandomValue&) const = default;

  int Idx = 0;
  int Min = 0;
  int Max = 0;
  std::string Img;
};

}  // namespace cw

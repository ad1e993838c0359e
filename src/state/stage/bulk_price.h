#pragma once

#include <optional>
#include <utility>

#include "engine/data/big_int.h"

namespace cw {

/// The price of as many levels as `gold` buys, from `level` and up to `maxLevel`. The first level
/// costs `firstPrice` and is counted even if it is too dear; `priceOf(level)` prices the others.
template <class PriceOf>
BigInt BulkPrice(int level, int maxLevel, BigInt firstPrice, const BigInt& gold, int& count,
                 PriceOf priceOf) {
  BigInt total = std::move(firstPrice);
  for (count = 1; gold >= total && level + count < maxLevel; ++count) {
    const std::optional<BigInt> price = priceOf(level + count);
    if (!price || gold < total + *price) break;
    total += *price;
  }
  return total;
}

}  // namespace cw

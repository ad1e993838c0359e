#pragma once

#include "engine/data/big_int.h"
#include "engine/data/truncate.h"

namespace cw {

/// `percent` per cent of an amount. A table writes 0 where it means no change.
inline BigInt ScaledBy(const BigInt& amount, const BigInt& percent) {
  return percent > 0 ? amount * percent / 100 : amount;
}

/// A price after a sale, of which only the whole per cents count.
inline BigInt ReducedBy(const BigInt& price, float percent) {
  return percent > 0 ? price - price * Truncate(percent) / 100 : price;
}

}  // namespace cw

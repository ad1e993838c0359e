#pragma once

#include "engine/base/geometry.h"
#include "engine/data/big_int.h"

namespace cw {

class UserData;

/// The card sets' value is a factor, of which only the whole per cents count; 0 or less is none.
BigInt SaleAmount(const BigInt& price, int boostFactor, float cardSetValue);
/// With the record's boost and card sets.
BigInt SaleAmount(const BigInt& price, const UserData& record);

/// Floats the amount over a point of the floor, and flies as many coins as its first digit says.
void ShowSale(const BigInt& amount, Vec2 floorPosition);

}  // namespace cw

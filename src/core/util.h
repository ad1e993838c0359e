#pragma once

#include <string>

#include "engine/data/big_int.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"

/// Small helpers for the whole game. Those with few users are declared by topic, in `text_util.h`,
/// `math_util.h`, `collection_util.h` and `scene_util.h`.
namespace cw::Util {

using cw::Format;

/// Three digits, cut and never rounded, and a unit: 1,999 is "1.99A", 12,300,000 "12.3B".
/// Amounts below 1,000, negative ones too, are written in full.
std::string ConvertNumberToShort(const BigInt& value);

/// Whole seconds since 1970 in UTC. `local` says that the date is on the local clock.
double ConvertToUnixTimestamp(DateTime date, bool local = false);
DateTime ConvertFromUnixTimestamp(double timestamp, bool local);

}  // namespace cw::Util

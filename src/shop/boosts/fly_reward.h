#pragma once

#include "engine/data/big_int.h"

namespace cw {

class StageData;

/// What the flying offer pays: gold worth some seconds of the factory's work, or a share of the
/// stage's quest chest in nuts.
namespace FlyReward {

inline constexpr int kNone = -1;
inline constexpr int kGold = 0;

/// A new roll of the nuts; 0 when the stage's quest chest or the divisor gives none.
BigInt NutAmount(const StageData& stage);
/// Gold for `Ad_fly_value` seconds of production, twice as much if `boosted`: what the offer pays.
BigInt GoldAmount(const StageData& stage, bool boosted);
/// The production of `Ad_fly_value` seconds, or of twice as many if `boosted`: what the balloon
/// carries, which decides whether it flies at all. Production counts whole products, so twice the
/// seconds may make some where the seconds alone make none.
BigInt CarriedGold(const StageData& stage, bool boosted);

}  // namespace FlyReward
}  // namespace cw

#pragma once

#include <utility>
#include <vector>

#include "engine/data/big_int.h"

namespace cw {

enum class REWARDTYPE { NONE, CURRENCY, CARD, EVENT_POINT, TIME_WARP };

/// One line of a reward, as the reward popup shows it.
struct RewardData {
  RewardData(int idx, BigInt amount, BigInt prevCount = 0, int type = 0)
      : Type(type), Idx(idx), PrevCount(std::move(prevCount)), Amount(std::move(amount)) {}

  void AddAmount(const BigInt& amount) { Amount += amount; }

  bool operator==(const RewardData&) const = default;

  /// A `REWARDTYPE`, or the icon code of the table row that the reward came from.
  int Type;
  int Idx;
  /// What the player had before.
  BigInt PrevCount;
  BigInt Amount;
};

using RewardList = std::vector<RewardData>;

}  // namespace cw

#pragma once

#include <span>
#include <string>

#include "engine/data/big_int.h"

namespace cw {

class FactoryData;
class StageData;

/// The levels between two rewards of a line, or all the levels of the press.
struct LevelBracket {
  /// Past the last reward it stays the last bracket. Fewer than two rewards give [1, maxLevel].
  static LevelBracket Around(int level, std::span<const int> rewardLevels, int maxLevel);

  /// 0 at `lower` and 1 at `upper`; not clamped.
  float ShareOf(int level) const;
  bool operator==(const LevelBracket&) const = default;

  int lower = 0;
  int upper = 0;
};

/// What the next tap on an upgrade button buys.
struct UpgradeOffer {
  /// With `inBulk`, as many levels as the stage's gold covers, and one at least.
  static UpgradeOffer ForPress(const StageData& stage, bool inBulk);
  /// A bulk purchase stops at the next reward.
  static UpgradeOffer ForLine(const FactoryData& line, bool inBulk);

  bool IsCapped() const { return plusLevel == 0; }
  bool IsCoveredBy(const BigInt& gold) const { return needGold > 0 && gold >= needGold; }
  /// "Lv.7 + 1", or "MAX".
  std::string LevelText(bool affordable) const;
  bool operator==(const UpgradeOffer&) const = default;

  int level = 0;
  /// Both are 0 at the level cap.
  int plusLevel = 0;
  BigInt needGold;
  LevelBracket bracket;
};

}  // namespace cw

/*
 * Works out what one tap on an upgrade button buys: the levels, their price and the bracket the
 * progress bars measure against. At the level cap both makers return early with no levels and no
 * price, which is how IsCapped recognises it. The bulk price calls also write the number of levels
 * into plusLevel.
 */
#include "floor/overlay/upgrade_offer.h"

#include <algorithm>

#include "core/color_string.h"
#include "engine/data/format.h"
#include "state/stage/factory_data.h"
#include "state/stage/stage_data.h"
#include "tables/factory/upgrade_value_info.h"
#include "tables/metadata.h"

namespace cw {

LevelBracket LevelBracket::Around(int level, std::span<const int> rewardLevels, int maxLevel) {
  if (rewardLevels.size() < 2) return {1, maxLevel};
  // The levels must be in ascending order. The search leaves out the last one so that `next` can
  // always be read: with rewards 10, 25 and 50, level 4 gives 1 to 10, level 10 gives 10 to 25,
  // and level 60 gives 25 to 50.
  const auto next = std::upper_bound(rewardLevels.begin(), rewardLevels.end() - 1, level);
  return {next == rewardLevels.begin() ? 1 : *(next - 1), *next};
}

float LevelBracket::ShareOf(int level) const {
  // An empty bracket counts as full, which also avoids a division by zero.
  return upper > lower ? static_cast<float>(level - lower) / static_cast<float>(upper - lower) : 1;
}

UpgradeOffer UpgradeOffer::ForPress(const StageData& stage, bool inBulk) {
  const int maxLevel = Metadata::MoldMaxLevel();
  UpgradeOffer offer;
  offer.level = stage.CreateFactoryLevel;
  offer.bracket = {0, maxLevel};
  if (offer.level >= maxLevel) return offer;

  offer.plusLevel = 1;
  offer.needGold =
      inBulk ? stage.GetMaxMoldUpgradePrice(offer.plusLevel) : stage.GetMoldUpgradePrice();
  return offer;
}

UpgradeOffer UpgradeOffer::ForLine(const FactoryData& line, bool inBulk) {
  const int maxLevel = Metadata::UpgradeMaxLevel();
  UpgradeOffer offer;
  offer.level = line.Level;
  offer.bracket =
      LevelBracket::Around(line.Level, Metadata::UpgradeValue().RewardLevels(), maxLevel);
  if (offer.level >= maxLevel) return offer;

  const int limit = std::min(offer.bracket.upper, maxLevel);
  offer.plusLevel = 1;
  offer.needGold =
      inBulk ? line.GetMaxUpgradeValuePrice(limit, offer.plusLevel) : line.GetUpgradeValuePrice();
  return offer;
}

std::string UpgradeOffer::LevelText(bool affordable) const {
  if (IsCapped()) return "MAX";
  const char* color =
      affordable ? ColorString::possibleLevelupColor : ColorString::impossibleLevelupColor;
  return Format("Lv.{0} + {1}{2}", level, color, plusLevel);
}

}  // namespace cw

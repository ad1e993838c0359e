#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/random_value.h"
#include "tables/source/keyed_table.h"

namespace cw {

struct ChestRow : BaseInfo::BaseDataInfo {
  std::string Name() const;

  int Idx = 0;
  /// The gacha group that the cards come from.
  int GroupIdx = 0;
  /// The cards of one opening, both ends included; -1 for a chest without cards.
  int CardFullMinCount = -1;
  int CardFullMaxCount = -1;
  std::string CardImg;
  int FirstRewardIdx = 0;
  /// The fixed reward lines that the chest has, of up to three.
  std::vector<RandomValue> RandomValues;
  /// The least amounts shown: first line, remaining cards, second line, third line.
  std::array<int, 4> RewardMinValues{};
  std::string Img;
  std::string NameKey;
  /// Whether an ad view may double the reward.
  bool Ad_double = false;
  /// The parts of the opening animation.
  std::string BackImg;
  std::string FrontImg;
  std::string CoverImg;
};

/// What each chest holds ("Chest").
class ChestInfo : public KeyedTable<ChestRow> {
 private:
  void ReadColumns(RowReader& row, Info& info) override;
};

}  // namespace cw

#pragma once

#include <array>
#include <map>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

/// One position of one reel.
struct BingoSpinRow : BaseInfo::BaseDataInfo {
  struct Reward {
    /// The position on the reel, from 1.
    int order = 0;
    /// The item or chest paid.
    int index = 0;
    /// All reels showing the same id is a bingo.
    int id = 0;
    int value = 0;
    int ratio = 0;
  };

  /// The reel, from 1.
  int SlotIndex = 0;
  int RewardImageIndex = 0;
  Reward RewardData;
};

/// The reels of the bingo machine ("Spin_Bingo").
///
/// Lookups count reels and positions from 0, and answer empty or zero for one that is not there.
class BingoSpinInfo : public BaseInfo {
 public:
  using Info = BingoSpinRow;

  struct SimpleData {
    int value = 0;
    int ratio = 0;
  };

  static constexpr int kNotFixed = -1;

  int SlotCount() const { return static_cast<int>(infos.size()); }
  /// For each reel, its rows in file order.
  const std::vector<std::vector<Info>>& Infos() const { return infos; }

  /// The symbols in the order they sit on the reel.
  std::vector<int> GetRewardImages(int slotIndex) const;
  std::vector<std::vector<int>> GetRewardImages() const;
  int GetRewardImageNumber(int slotIndex, int rewardIndex) const;

  /// By `Reward::order`.
  std::map<int, SimpleData> GetOrdersAndRatios(int slotIndex) const;
  std::vector<std::map<int, SimpleData>> GetOrdersAndRatios() const;

  Info::Reward GetReward(int slotOrder, int rewardOrder) const;
  /// The first row of any reel with that `Reward::id`, or null.
  const Info* GetReward(int rewardId) const;

  void ClearDatas() override { infos.clear(); }

  /// The positions that the debug panel forces the reels to stop at.
  std::array<int, 3> fixedSlotIndices = {kNotFixed, kNotFixed, kNotFixed};

 private:
  void BeginParsing(const TableRows& rows) override;
  void ParseRow(RowReader& row) override;
  const std::vector<Info>& Reel(int slotIndex) const;
  const Info* FindOnReel(int slotIndex, int order) const;

  std::vector<std::vector<Info>> infos;
};

}  // namespace cw

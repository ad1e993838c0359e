#pragma once

#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct StageCollectionRow : BaseInfo::BaseDataInfo {
  int Type = 0;
  /// The game type.
  int GroupIdx = 0;
  /// The number of the stage whose arrival collects the entry.
  int Idx = 0;
  int Cake_Idx = 0;
  int Desc_Type = 0;
  int Reward_Idx = 0;
  int Reward_Value = 0;
  /// The reward for a whole event list, read from its first entry.
  int G_Reward_Idx = 0;
  int G_Reward_Value = 0;
};

/// The cake collection: for each game, one entry per stage ("Stage_Collection").
class StageCollectionInfo : public BaseInfo {
 public:
  using Info = StageCollectionRow;

  struct Group {
    int gameType = 0;
    std::vector<Info> entries;
  };

  /// In order of first appearance.
  const std::vector<Group>& GetInfos() const { return infos; }
  const std::vector<Info>& GetInfoList(int gameType) const;
  /// `idxOrder` is the stage number minus 1; null outside the list.
  const Info* GetInfo(int gameType, int idxOrder) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;

  std::vector<Group> infos;
};

}  // namespace cw

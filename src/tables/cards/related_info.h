#pragma once

#include <string>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct RelatedRow {
  int Index = 0;
  int Order = 0;
  std::vector<int> CardIdx;
  /// The set's bonus steps in `RelatedStatInfo`.
  int Stat_Group = 0;
  /// A text key.
  std::string Title;
  std::string Bg_img;
};

/// The card sets ("Related").
class RelatedInfo : public BaseInfo {
 public:
  using Info = RelatedRow;

  const std::vector<Info>& GetInfos() const { return infos; }
  const Info* GetData(int idx) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void BeginParsing(const TableRows&) override { ClearDatas(); }
  void ParseRow(RowReader& row) override;

  std::vector<Info> infos;
};

}  // namespace cw

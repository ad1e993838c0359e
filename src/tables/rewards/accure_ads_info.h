#pragma once

#include <string>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct AccureAdsRow : BaseInfo::BaseDataInfo {
  std::string Text() const;

  int Order = 0;
  int ItemIdx = 0;
  int ItemValue = 0;
  std::string TextKey;
};

/// A track of rewards for accumulated ad views. The start-up load has no table of this shape.
class AccureAdsInfo : public BaseInfo {
 public:
  using Info = AccureAdsRow;

  /// In ascending `Order`.
  const std::vector<Info>& Infos() const { return infos; }
  bool IsContains(int order) const;

  void ClearDatas() override { infos.clear(); }

 private:
  void ParseRow(RowReader& row) override;
  void EndParsing() override;

  std::vector<Info> infos;
};

}  // namespace cw

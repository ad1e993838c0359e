#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct LocalPushRow : BaseInfo::BaseDataInfo {
  std::string TitleText() const;
  std::string DescText() const;

  int Idx = 0;
  std::string TitleKey;
  std::string DescKey;
  /// Seconds from the moment of scheduling.
  std::int64_t Time = 0;
};

/// The notifications scheduled when the game is paused ("LocalPush").
class LocalPushInfo : public BaseInfo {
 public:
  using Info = LocalPushRow;

  const std::vector<Info>& PushDatas() const { return pushDatas; }

  void ClearDatas() override { pushDatas.clear(); }

 private:
  void BeginParsing(const TableRows&) override { ClearDatas(); }
  void ParseRow(RowReader& row) override;

  std::vector<Info> pushDatas;
};

}  // namespace cw

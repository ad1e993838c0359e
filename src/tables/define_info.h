#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

/// The named tuning constants ("Define"). Features read them through `TycoonHelper`.
class DefineInfo : public BaseInfo {
 public:
  /// 0, and logged, for a name that the table lacks.
  float GetValue(std::string_view key) const;
  const std::vector<float>* GetValueArr(std::string_view key) const;
  int GetCount() const { return static_cast<int>(defineDatas.size()); }

  void ClearDatas() override { defineDatas.clear(); }

 private:
  void ParseRow(RowReader& row) override;
  void EndParsing() override;
  void AddValue(std::string_view name, std::string_view text);
  void AddArray(std::string_view name, const std::vector<std::string_view>& pieces);

  std::map<std::string, float, std::less<>> defineDatas;
  std::map<std::string, std::vector<float>, std::less<>> defineArrDatas;
};

}  // namespace cw

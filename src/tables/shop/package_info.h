#pragma once

#include <string>
#include <vector>

#include "tables/source/base_info.h"

namespace cw {

struct PackageRow {
  /// The table may hold other numbers too; -1 marks a fixed package.
  enum class CONDITION_TYPE { TIME = 0, STAGE = 1, INAPP = 3 };

  struct Condition {
    CONDITION_TYPE conditionType{};
    BigInt conditionValue;
  };

  struct Reward {
    /// The item granted.
    int rewardType = 0;
    int rewardValue = 0;
  };

  bool IsCondition(CONDITION_TYPE conditionType) const;
  /// Of the first condition of that kind; 0 without one.
  BigInt GetConditionValue(CONDITION_TYPE conditionType) const;

  /// 0 in the main game, 1 in an event game.
  int Type = 0;
  int Index = 0;
  std::vector<Condition> Conditions;
  std::vector<Reward> Rewards;
  /// The icon kind of each reward.
  std::vector<int> RewardsType;
  int MaximumBuyCount = 0;
  /// The shop row that sells the package.
  int shopidx = 0;
  /// A text key.
  std::string PackageName;
  std::string PackageIcon;
  bool ReOpenType = false;
  /// The seconds that the offer runs: the last `TIME` condition, or 0.
  int CoolTime = 0;
};

/// The timed offers ("Package").
class PackageInfo : public BaseInfo {
 public:
  using Info = PackageRow;
  using CONDITION_TYPE = Info::CONDITION_TYPE;
  using Condition = Info::Condition;
  using Reward = Info::Reward;

  const std::vector<Info>& Packages() const { return packages; }
  const Info* GetData(int type, int idx) const;

  void ClearDatas() override { packages.clear(); }

 private:
  void BeginParsing(const TableRows&) override { ClearDatas(); }
  void ParseRow(RowReader& row) override;

  std::vector<Info> packages;
};

}  // namespace cw

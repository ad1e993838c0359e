#pragma once

#include <vector>

#include "engine/data/ordered_map.h"

namespace cw {

struct PackageSaveInfo {
  bool isActivated = false;
  bool isAlreadyBought = false;
  int packageIndex = 0;
  int packageRemainTime = 0;
};

/// The timed package on offer, and what the player has bought before.
class PackageData {
 public:
  /// Starts an offer.
  void SetPacakgeData(int packageIdx);
  void ResetPackageCooltime();
  bool IsActivePackage() const;
  /// Withdraws the offer.
  void initPackData();

  void SetBought() { CurPackageBought = true; }
  void SetPackageView() { CurPackageView = true; }
  bool isPackageView() const { return CurPackageView; }

  void addPackageBuy(int packageIdx) { ++packageBuy[packageIdx]; }
  bool isPackageBuy(int packageIdx) const { return packageBuy.Contains(packageIdx); }
  int getPackageBuyCount(int packageIdx) const { return packageBuy.Get(packageIdx); }
  int PackageBuyDictionaryCount() const { return static_cast<int>(packageBuy.size()); }

  /// These four work on the current game's record, whichever one they are called on.
  void setIsBMUser(bool buyer);
  bool IsBMUser() const;
  void setPackageResetCount(int count);
  void addPackageResetCount(int amount);
  int getPackageResetCount() const { return packResetCount; }

  const PackageSaveInfo* GetPackageUserDataWith(int packageIndex) const;
  int GetPackageRemainTimeWith(int packageIndex) const;

  std::vector<PackageSaveInfo> packages;
  OrderedMap<int, int> packageBuy;
  /// The player has bought a package lately, and is offered other ones.
  bool isBMUser = false;
  /// Stage clears since the last purchase.
  int packResetCount = 0;
  /// 0 for no offer.
  int CurPackageIdx = 0;
  bool CurPackageBought = false;
  bool CurPackageView = false;
  double PackageStartUnixTime = 0;
};

}  // namespace cw

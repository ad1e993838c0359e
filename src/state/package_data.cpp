/*
 * Runs one timed offer and keeps the purchase counts. `SetPacakgeData` clears the old offer, sets
 * the index and stamps the start in Unix seconds; from then on `IsActivePackage` can hold until
 * the offer is bought or its row's `CoolTime` has run out.
 */
#include "state/package_data.h"

#include <algorithm>

#include "core/game_consts.h"
#include "core/game_type.h"
#include "state/game_time.h"
#include "state/me.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "tables/shop/package_info.h"

namespace cw {

void PackageData::SetPacakgeData(int packageIdx) {
  // Has to come first, as it also sets `CurPackageIdx` to 0 and would wipe the new index.
  initPackData();
  CurPackageIdx = packageIdx;
  ResetPackageCooltime();
}

void PackageData::ResetPackageCooltime() { PackageStartUnixTime = GameTime::UnixSeconds(); }

bool PackageData::IsActivePackage() const {
  if (GameConsts::IsChinese() || CurPackageBought) return false;
  const auto* row = Metadata::Package().GetData(IsEventGame() ? 1 : 0, CurPackageIdx);
  // With a `CoolTime` of 60 the offer still stands after 59 seconds and is over at 60.
  return row != nullptr && GameTime::UnixSeconds() - PackageStartUnixTime < row->CoolTime;
}

void PackageData::initPackData() {
  CurPackageIdx = 0;
  CurPackageBought = false;
  CurPackageView = false;
}

void PackageData::setIsBMUser(bool buyer) { Me::Home().packageData.isBMUser = buyer; }

bool PackageData::IsBMUser() const { return Me::Home().packageData.isBMUser; }

void PackageData::setPackageResetCount(int count) { Me::Home().packageData.packResetCount = count; }

void PackageData::addPackageResetCount(int amount) {
  setPackageResetCount(packResetCount + amount);
}

const PackageSaveInfo* PackageData::GetPackageUserDataWith(int packageIndex) const {
  const auto found = std::ranges::find(packages, packageIndex, &PackageSaveInfo::packageIndex);
  // Points into `packages`, so the result must not be kept across a change to that vector.
  return found != packages.end() ? &*found : nullptr;
}

int PackageData::GetPackageRemainTimeWith(int packageIndex) const {
  const PackageSaveInfo* package = GetPackageUserDataWith(packageIndex);
  return package != nullptr ? package->packageRemainTime : 0;
}

}  // namespace cw

/*
 * Shows the running offer as a picture with a clock, and opens its popup on a click. Init sets the
 * picture and activates the object; enabling subscribes UpdateRemainTime to the manager's
 * once-a-second time, and disabling drops that subscription. At zero seconds the object hides
 * itself.
 */
#include "shop/packages/package_item_indicator.h"

#include "core/time_util.h"
#include "engine/scene/scene.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "tables/shop/package_info.h"

namespace cw {

CW_COMPONENT(PackageItemIndicator);

void PackageItemIndicator::Bind(Binder& bind) {
  bind.OptionalRef("limitTimeLabel", limitTimeLabel);
  bind.OptionalRef("packageIcon", packageIcon);
  bind.Click("OnClickOpenPackage", &PackageItemIndicator::OnClickOpenPackage);
}

void PackageItemIndicator::Init(const PackageRow* info) {
  if (info == nullptr) return;
  if (packageIcon) packageIcon->SetPicture(info->PackageIcon);
  Owner().SetActive(true);
}

void PackageItemIndicator::OnEnable() {
  // Follow also calls UpdateRemainTime at once, so an offer with no time left switches the object
  // off while it is still being enabled.
  countdown.Follow(*this, &PackageItemIndicator::UpdateRemainTime);
}

void PackageItemIndicator::OnDisable() { countdown.Stop(*this); }

void PackageItemIndicator::UpdateRemainTime(int time) {
  if (time <= 0) {
    Owner().SetActive(false);
    // Comes after the hiding, so that the column is laid out in its new state.
    if (PackageItemManager* manager = PackageItemManager::Instance()) manager->Reposition();
    return;
  }
  if (limitTimeLabel) limitTimeLabel->SetText(TimeUtil::GetTimeTopStringFromIntSec(time));
}

void PackageItemIndicator::OnClickOpenPackage() {
  // The offer may have ended since the countdown's last tick: then the indicator goes instead.
  if (const int remaining = PackageItemManager::RemainingSeconds(); remaining <= 0) {
    return UpdateRemainTime(remaining);
  }
  if (MainUI* hub = TycoonFacade::mainUI()) hub->OpenPackagePopup();
}

}  // namespace cw

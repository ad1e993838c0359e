/*
 * Opens the package offers in their turn. Defer takes a closure that creates and shows the popup
 * when it runs, and returns it, or null when nothing opened. The offer is therefore read from the
 * player's record at that moment.
 */
#include "core/game_type.h"
#include "mainscreen/main_ui.h"
#include "shop/packages/package_item_manager.h"
#include "shop/packages/popup_last_event_pack.h"
#include "shop/packages/popup_rare_card_pack.h"
#include "shop/packages/popup_starter_package.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw {

void MainUI::OpenPackagePopup() {
  Defer([this]() -> popup_base_ui* {
    // The offer may have ended while the popup waited its turn.
    const PackageData& offer = Me::Home().packageData;
    if (!offer.IsActivePackage()) return nullptr;
    // In an event game the rare card pack's index does not count, and the starter popup is used
    // instead.
    if (!IsEventGame() && offer.CurPackageIdx == PackageItemManager::kRareCardPackIdx) {
      auto* popup = CreatePopup<PopupRareCardPack>(PopupRareCardPack::kTemplate);
      if (popup == nullptr) return nullptr;
      popup->Show();
      popup->showRareCardPack(false);
      // The handle makes a late OnClose call do nothing once the popup is gone.
      popup->OnClose = [handle = Handle<PopupRareCardPack>(popup)] {
        if (handle) handle->OnClickClose();
      };
      return popup;
    }
    auto* popup = CreatePopup<PopupStarterPackage>(PopupStarterPackage::kTemplate);
    if (popup != nullptr) popup->SetData();
    return popup;
  });
}

void MainUI::OpenLastEventPackPopup() {
  Defer([this]() -> popup_base_ui* {
    auto* popup = CreatePopup<PopupLastEventPack>(PopupLastEventPack::kTemplate);
    if (popup != nullptr) popup->showLastEventPack();
    return popup;
  });
}

}  // namespace cw

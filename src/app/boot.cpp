/*
 * Registers the handlers through which table loading, ads and the store reach the sprites, the
 * loading screen and the player's record. Apart from the stored language, which is applied at
 * once, most of this takes effect later, when a signal fires.
 */
#include "app/boot.h"

#include <memory>
#include <string_view>

#include "core/data_index.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "platform/ads/ad_manager.h"
#include "platform/ads/game_ad_manager.h"
#include "platform/boot/tessik_rec.h"
#include "platform/store/game_iap_manager.h"
#include "shop/store/local_store.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "ui/loading_screen.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {

void BootGame() {
  UserData::ApplyStoredLanguage();
  Metadata::SpriteFolderWanted().Connect(
      [](std::string_view folder) { TycoonResources::GetInstance().LoadSpriteData(folder); });
  Metadata::LoadingScreenDone().Connect([] {
    MainUI* hub = TycoonFacade::mainUI();
    // The hub is looked up when the signal fires, not at boot, and may be null then.
    LoadingScreen* screen = hub != nullptr ? hub->loadingScreen() : nullptr;
    if (screen != nullptr) screen->Hide();
  });
  GameAdManager::AdCoinEarned().Connect([] {
    Me::Home().AddItemCount(DataIndex::AdCoinIdx, 1);
    Ports::MainScreen().FlyAdCoin();
  });
  AdManager::SetStoredAdsSkip(&UserData::StoredAdsSkip);
  // The store is set now, while Init waits for the initStore signal, so Init finds it in place.
  GameIAPManager::SetStore(std::make_unique<LocalStore>());
  TessikRec::GetHooks().initStore.Connect([] { GameIAPManager::Init(); });
}

}  // namespace cw

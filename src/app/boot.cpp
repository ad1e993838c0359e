#include "app/boot.h"

#include <string_view>

#include "core/data_index.h"
#include "platform/ads/game_ad_manager.h"
#include "state/me.h"
#include "state/ports.h"
#include "state/user_data.h"
#include "tables/metadata.h"
#include "ui/resources/tycoon_resources.h"

namespace cw {

void BootGame() {
  Metadata::SpriteFolderWanted().Connect(
      [](std::string_view folder) { TycoonResources::GetInstance().LoadSpriteData(folder); });
  GameAdManager::AdCoinEarned().Connect([] {
    Me::Home().AddItemCount(DataIndex::AdCoinIdx, 1);
    Ports::MainScreen().FlyAdCoin();
  });
}

}  // namespace cw

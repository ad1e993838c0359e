#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/per_run.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "state/reward_data.h"
#include "tables/table_types.h"

namespace cw {

struct ShopRow;

/// What the reward popup is to show. The lines are granted by whoever asks, right afterwards.
struct RewardPopupRequest {
  RewardList rewards;
  bool adDouble = false;
  Action onClose;
  /// The chest's pictures; empty for the popup's own.
  std::string backImg;
  std::string frontImg;
  std::string coverImg;
  /// The claim button warns that an ad follows.
  bool claimAdsLabel = false;
  bool showTutorial = false;
};

/// What the records ask of the main screen.
class MainScreenPort {
 public:
  virtual ~MainScreenPort() = default;

  virtual void UpdateExchangeBtn() {}
  virtual void UpdateInventoryRedDot() {}
  virtual void ActiveBottomMenus(bool /*active*/) {}
  virtual void DrawEventEnterButton() {}
  virtual void UpdateBingoSpinButton() {}
  virtual void UpdateShopAds(bool /*init*/) {}
  /// Follows every quest count, and so every sale: it must be cheap.
  virtual void UpdateQuestUI() {}
  virtual void DrawEventPoint() {}

  /// Shows the text of a localisation key.
  virtual void ShowToast(std::string_view /*textKey*/) {}
  virtual void SetLoadingDim(bool /*active*/) {}
  virtual void ShowLoadingDimFor(float /*seconds*/) {}
  /// Layer 0 is the press.
  virtual void ShowSpeedupEffect(int /*layer*/) {}
  virtual void ShowLevelupEffect(int /*layer*/) {}
  /// Flies `count` icons to the nut label, from the point given to `FactoryData::UpgradeLevel`.
  virtual void FlyToCardLabel(Vec2 /*from*/, const std::string& /*icon*/, int /*count*/) {}
  virtual void FlyAdCoin() {}

  virtual void OpenOfflinePopup(int /*sec*/, int /*extraSec*/, const BigInt& /*gold*/) {}
  virtual void OpenPartTimeManager(int /*layer*/) {}
  virtual void PresentRewards(RewardPopupRequest /*request*/) {}

  /// The whole seconds until the next interstitial may play.
  virtual int InterstitialAdsCool() const { return 0; }
  virtual void SetInterstitialAdsCool(int /*seconds*/) {}
};

/// What the records ask of the factory floor.
class FloorPort {
 public:
  virtual ~FloorPort() = default;

  /// A new MACHINE, SLOT or SPECIAL card: its line, if it has one, shows the add-on.
  virtual void ShowCardAddon(int /*cardIdx*/, CARDTYPE /*type*/) {}
  /// Both do nothing on a floor without an event station.
  virtual void CheckStationManager() {}
  virtual void CheckStationRare() {}
  virtual void RedrawRelatedValue() {}
  virtual void CheckTutorial() {}
};

enum class PurchaseResult { Failed, Success };
using PurchaseCallback = std::function<void(PurchaseResult)>;

/// Where the records send real-money purchases.
class StorePort {
 public:
  virtual ~StorePort() = default;

  /// Grants the row's item on success, and lifts the loading dim either way.
  virtual void BuyProduct(const ShopRow& /*row*/, PurchaseCallback done) {
    if (done) done(PurchaseResult::Failed);
  }
};

/// The records' only way to the layers above. While nothing is connected to a port, its base class
/// answers, so the records work just the same with no window.
class Ports {
 public:
  /// `Ports::Connect<FloorPort>(this)`. The target is `Tracked`; the link ends with it.
  template <class Port, class Target>
  static void Connect(Target* target) {
    Link<Port>& link = PerRun<Link<Port>>();
    link.target = target;
    link.life = target->Life();
  }

  static MainScreenPort& MainScreen() { return PerRun<Link<MainScreenPort>>().Get(); }
  static FloorPort& Floor() { return PerRun<Link<FloorPort>>().Get(); }
  static StorePort& Store() { return PerRun<Link<StorePort>>().Get(); }

  static bool HasMainScreen() { return PerRun<Link<MainScreenPort>>().life.IsAlive(); }
  static bool HasFloor() { return PerRun<Link<FloorPort>>().life.IsAlive(); }

 private:
  template <class Port>
  struct Link {
    Port& Get() { return life.IsAlive() ? *target : absent; }

    Port* target = nullptr;
    Lifetime life;
    Port absent;
  };
};

}  // namespace cw

#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "ui/property_notification.h"
#include "ui/second_ticker.h"

namespace cw {

class Layout;
class PackageItemIndicator;
class VipItemIndicator;
struct PackageRow;

/// The rotating package of the current game: it draws each offer, counts its time down, and keeps
/// the main screen's column of offer and VIP indicators. One sits on that column for the run.
class PackageItemManager : public Component {
 public:
  static constexpr std::string_view kIndicatorTemplate = "Prefabs/UI/Hud/PackageIndicator";
  /// The package that is sold through a view of its own.
  static constexpr int kRareCardPackIdx = 200003;

  /// Null before the main screen exists.
  static PackageItemManager* Instance();
  /// The row of the current record's offer, running or not; null without one.
  static const PackageRow* cachedTableData();
  /// The whole seconds that the current offer has left, as the clock says now; 0 once it has
  /// ended or was bought, and without one.
  static int RemainingSeconds();
  /// 1 in an event game, 0 in the main game.
  static int CurrentPackageType();

  /// Shows the offer that the current record holds, after the start or a game switch.
  void LoadPackageData();
  /// Draws the next offer. At a stage clear `runtime` is false, and the draw waits for the stage
  /// after the first that has offers.
  void ReAssignPackage(bool runtime);
  /// A manager was seated on a line: seating one on the chosen line of the first stage with
  /// offers draws the first.
  void UpdatePackageData(int layerIndex);
  void Reposition();
  void CheckVipVisible();
  void CheckVipEventVisible();
  bool IsPackageView() const;
  void SetPackageView();
  /// Ends the current offer as bought.
  void SetBoughtItem();

  /// Whether the last-event pack may be offered in the current record now.
  bool IsLastEventPack() const;
  void LastEventPackActive(bool active);
  void OnClickLastEventPack();

  /// The seconds left of the offer, announced once a second while it runs.
  PropertyNotification<int> OnRemainTime;

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void ShowIndicator();
  void UpdateRemainTime();
  void StopCountdown();

  Handle<Layout> parentGrid;
  Handle<Object> packageParent;
  Handle<Object> btnLastEventPack;
  Handle<VipItemIndicator> _vipIndicatorObject;
  Handle<VipItemIndicator> _vipItemIndicator_Event;
  Handle<PackageItemIndicator> cachedItemIndicator;

  bool ActivatePackage = false;
  SecondTicker timeDelta;
};

/// Keeps a view of the offer subscribed to its remaining time while the view is enabled, and tells
/// it the time at once: a view that was hidden when the offer ended hears of it as it is shown.
class OfferCountdown {
 public:
  template <class View>
  void Follow(View& view, void (View::*listener)(int)) {
    manager = PackageItemManager::Instance();
    if (manager) manager->OnRemainTime.Changed.Connect(&view, listener);
    (view.*listener)(PackageItemManager::RemainingSeconds());
  }
  void Stop(const Tracked& view) {
    if (manager) manager->OnRemainTime.Changed.Disconnect(&view);
    manager = nullptr;
  }

 private:
  Handle<PackageItemManager> manager;
};

}  // namespace cw

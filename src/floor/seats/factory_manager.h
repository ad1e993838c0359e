#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/direction.h"
#include "floor/scene_object.h"

namespace cw {

class FactoryManagerSpine;
class Label;

/// The manager's seat at the press (layer 0) or at a line. Empty, it hints at a hire that the
/// player can afford; taken, it shows the chef, and for a part-timer the time left.
class FactoryManager : public SceneObject {
 public:
  static constexpr int kEmpty = -1;

  /// `onEventClick` hears who has been seated, and sets the press or line to work by itself.
  void Init(int layer, int machineIdx, int seatedIdx, DIRECTION dir, const BigInt& hirePrice,
            std::function<void(int)> onEventClick);

  int layerIndex() const { return seatLayer; }
  /// The id of the line's machine; 0 at the press.
  int factoryIdx() const { return machine; }
  /// A card's id, `DataIndex::PartTimeManagerIdx` or `kEmpty`.
  int managerIdx() const { return seated; }
  const BigInt& price() const { return hireCost; }
  bool IsEquiped() const { return seated != kEmpty; }

  /// Call it once the hire is paid and written to the record.
  void EquipManagerFromPopup(int idx);
  /// Sends the part-timer home.
  void UnEquipManager();
  void SetManager();
  void SetTimer();

  void OnClickManager();
  void onClickPartTime();
  /// `onEventHit` runs exactly once: when the chef lands, or as soon as that cannot happen.
  void PlayShowAnimation(Action onEventHit);
  void ActiveForTutorial(bool active);
  std::string ManagerSortingLayer() const;
  void SetManagerSortingLayer(std::string_view layer);

  void UpdateEquipState(const BigInt& gold);
  void UpdateEquipState();
  void UpdateParttimeState();

  /// Whether the manager can be hired, as the card stands or after levelling it.
  bool IsUpdateEquip(const BigInt& gold) const;
  bool IsUpdateEquipGold(const BigInt& gold) const { return gold >= hireCost; }
  bool IsUpdateEquipCardLevel() const;
  bool IsUpdateEquipCardCount() const;
  /// Tests the nuts for the card's next level only.
  bool IsUpdateEquipUpgradeCurrency() const;

  void Bind(Binder& bind) override;

  /// The guide in the hire hint; the manager popup carries the lesson on while it is active.
  Handle<Object> tutorialIndicatorContents;
  /// Empty while the seat is.
  Handle<FactoryManagerSpine> managerSpine;

 private:
  void OnUpdate() override;
  bool IsPressSeat() const;
  bool IsPartTimer() const;
  bool IsGuidedSeat() const;
  void ShowCharacter();
  void RemoveCharacter();
  void WatchWallet(bool watch);
  void OnWalletChanged() { UpdateEquipState(); }
  void OnCharacterEvent(std::string_view event);
  void EndShow();

  Handle<Object> ManagerContainer;
  Handle<Object> ObjectFloor;
  Handle<Object> ObjectHireIndicator;
  Handle<Object> normalIndicatorContents;
  Handle<Object> ObjectPartTime;
  Handle<Object> ObjectCooltime;
  Handle<Label> TextRemainTime;

  int seatLayer = 0;
  int machine = 0;
  int seated = kEmpty;
  BigInt hireCost;
  std::function<void(int)> onSeated;
  Action onShown;
  std::int64_t shownSeconds = 0;
};

}  // namespace cw

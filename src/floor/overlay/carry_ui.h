#pragma once

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class Label;
class ProgressBar;

/// For a floor whose gold leaves by truck: the gold that waits, the gold on its way, and the
/// progress of the trip.
class CarryUI : public Component {
 public:
  static constexpr float kCarrySeconds = 4;

  void UpdateUIPos(Vec2 btnPos, Vec2 packageLabelPos, Vec2 truckLabelPos);
  /// `onEnd` is called once, when the trip is over.
  void StartCarry(const BigInt& maxCapacity, Action onEnd);
  const BigInt& carryMaxCapacity() const { return capacity; }
  void ChangedSaveGold(const BigInt& gold);
  /// The upgrade button held down and let go. The carrier has no levels to buy on any floor yet,
  /// so a hold repeats nothing.
  void OnClickPress();
  void OnClickRelease();
  bool IsPressed() const { return isPress; }
  /// The carrier has no levels, prices or manager yet, so these have nothing to show or buy.
  void SetCarryBtnText() {}
  void ChangedCarryMgrLv(int /*lv*/) {}
  void ChangedUserGold(const BigInt& /*gold*/) {}
  void OnClickUpgrade() {}
  /// Shows an amount on its way from `old` to `cur`, or with `reverse` on its way back.
  static void UpdateLbAction(float progressTime, float maxTime, const BigInt& old,
                             const BigInt& cur, Label& label, bool reverse);

  void Bind(Binder& bind) override;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowIdle();

  Handle<Object> UpgradeBtn;
  Handle<Label> lbSaveGold;
  Handle<Label> lbCarryGold;
  Handle<ProgressBar> PBCarryBar;
  float lbCarryDeltaTime = kCarrySeconds;
  bool isPress = false;
  bool isCarrying = false;
  BigInt capacity;
  Action OnCarryEnd;
};

}  // namespace cw

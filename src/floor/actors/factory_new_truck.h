#pragma once

#include "engine/base/geometry.h"
#include "engine/base/handle.h"
#include "engine/data/big_int.h"
#include "engine/scene/component.h"

namespace cw {

class FactoryPackage;
class Sprite;
class Tween;

/// A truck that takes gold away, on a tap or by itself. It only shows the trip: its owner counts
/// the gold, and sends it off with `EndMove` when the loading is done.
class FactoryNewTruck : public Component {
 public:
  /// The gold that waits to be carried.
  void ChangedSaveGold(const BigInt& gold);
  /// The truck has no carrier manager yet: neither a level nor a tap on one changes it.
  void ChangedManagerLv(int /*level*/) {}
  void ClickCarryManager() {}
  /// Drives in.
  void StartMove();
  /// Drives off, shows `earnGold`, and then drives in again.
  void EndMove();
  void SetClickAble();
  /// The tap.
  void PlayCarry();
  /// Starts the loading.
  void PlayDirection();
  void SetIdleTruck() { ShowLoading(false); }
  void SetEffectTruck() { ShowLoading(true); }

  /// Reads `start-pos` and `end-pos`.
  void Bind(Binder& bind) override;

  bool bAutoCarry = false;
  BigInt earnGold;

 private:
  void ShowLoading(bool loading);
  void ShowEarnings() const;

  Handle<Object> Root;
  Handle<Tween> TruckPositionTween;
  Handle<Tween> TruckScaleTween;
  Handle<FactoryPackage> factoryPackage;
  Handle<Sprite> truckImg;
  Vec2 StartPos;
  Vec2 EndPos;
  bool bClickAble = false;
  bool bWaitAutoGold = false;
  BigInt curSaveGold;
};

}  // namespace cw

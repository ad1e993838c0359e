#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/machines/line_setup.h"
#include "floor/scene_object.h"

namespace cw {

class FactoryMachine;
class FactoryManager;
class FactoryManagerSpine;
class FactorySlot;
class StageData;
class Tween;

/// The working part of a line: its machine, slots, seat and special character.
class Factory : public SceneObject {
 public:
  virtual void Init(const LineSetup& setup, LineAddons addons);
  /// The tap on the machine, which hurries its working slots.
  virtual void OnClickFatory();
  /// Buys the line. Too little gold is refused in silence.
  void OpenFactory();

  void UpdateMachineAddon(bool isAddon);
  void UpdateSlotAddon(bool isAddon);
  void UpdateSpecialAddon(bool isAddon) { SetSpecialCard(isAddon); }
  void SetSpecialCard(bool isSpecial);

  void UpdateSlot();
  void AutoStop();
  void UpdateSlotSpeed();
  void UpdateSpeedLevel();
  void touchFactory();

  /// Null before `Init`.
  const std::shared_ptr<FactoryData>& factoryData() const { return data; }
  int layerIndex() const { return lineLayer; }
  /// The opened slots.
  int SlotCount() const;
  bool IsOpened() const;
  bool isProcessing() const;
  BigInt BonusValue() const;
  BigInt AddedPrice() const;

  /// The place in the draw order of a cake that comes onto the line.
  std::string InputLayer() const;
  int InputOrder() const;
  /// The picture of the covered machine.
  std::string DefaultUIImageName() const;
  std::string APMachineSortingLayer() const;
  void SetAPMachineSortingLayer(std::string_view layer);

  void Bind(Binder& bind) override;

  std::vector<Handle<FactorySlot>> Slots;
  Handle<FactoryManager> factoryManager;
  /// Empty without the line's special card.
  Handle<FactoryManagerSpine> specialManagerSpine;
  Signal<> onEventClick;
  /// After an attempt to buy the line that had the gold, with whether it is open now.
  Signal<bool> onEventOpen;

 private:
  void BuildMachine(std::string_view topping, bool isAddon);
  void BuildSlots(std::string_view topping, bool isAddon);
  void SetAuto(bool isAuto);
  void Buy(StageData& stage, const BigInt& price);
  void AnnounceOpening(const StageData& stage) const;

  Handle<Object> MachineContainer;
  Handle<Object> SpecialContainer;
  Handle<Tween> tweenScale;
  Handle<FactoryMachine> APMachine;
  std::shared_ptr<FactoryData> data;
  int lineLayer = 0;
};

}  // namespace cw

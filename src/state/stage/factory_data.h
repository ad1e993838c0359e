#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/data/big_int.h"
#include "tables/factory/machine_info.h"
#include "tables/factory/upgrade_layer_add_info.h"
#include "tables/factory/upgrade_value_info.h"

namespace cw {

/// One production line. Nothing here takes gold: the caller pays the price it was quoted.
class FactoryData {
 public:
  static constexpr int SlotFullCount = 4;
  static constexpr float DefaultSpeed = 10;
  static constexpr int kNoManager = -1;

  FactoryData(int gameType, int idx, int layer) : Layer(layer), Idx(idx), gameType(gameType) {}

  const MachineInfo::Info* machineInfo() const;
  const UpgradeLayerAddInfo::Info* layerInfo() const;
  const UpgradeValueInfo::Info* valueInfo() const;
  std::string MachinePrefabPath() const;
  std::string MachineSlotPrefabPath() const;
  std::string MachineName() const;
  int SlotCardIdx() const;

  /// A part-time worker counts as a manager.
  bool IsEquipManager() const { return ManagerIdx != kNoManager; }
  int OpenedSlotCount() const;

  void setIdx(int idx) { Idx = idx; }
  void setManagerIdx(int idx) { ManagerIdx = idx; }
  void OpenFactory() { IsOpened = true; }
  /// False when all are open.
  bool OpenSlot();
  void EquipManager(int idx);
  /// Pays out the rewards of the levels passed, whose icons fly from `rewardStartPos`.
  int UpgradeLevel(int amount, Vec2 rewardStartPos = {});

  /// The seconds that a slot works on one cake.
  float Speed() const;
  /// The product of the bonuses of the line's cards.
  BigInt BonusValue() const;
  /// The layer's percentages for prices and for value.
  BigInt PriceAdd() const;
  BigInt ValueAdd() const;
  /// The gold that the line adds to each cake.
  BigInt AddValue() const;

  BigInt GetUpgradeValuePrice() const;
  /// The price of as many levels below `maxLevel` as the gold buys, and of one at least.
  BigInt GetMaxUpgradeValuePrice(int maxLevel, int& possibleAddedLevel) const;
  BigInt GetOpenFactoryPrice() const;
  BigInt GetOpenSlotPrice() const;

  std::vector<bool> SlotOpens{true, false, false, false};
  /// 1 for the first line.
  int Layer;
  /// The machine's id.
  int Idx;
  int Level = 1;
  int ManagerIdx = kNoManager;
  bool IsOpened = false;
  int gameType;

 private:
  void GrantLevelReward(int level, Vec2 from) const;
};

}  // namespace cw

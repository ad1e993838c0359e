#pragma once

#include <string_view>

#include "engine/base/handle.h"
#include "floor/direction.h"
#include "floor/scene_object.h"

namespace cw {

class FactoryManager;
class Rig;

/// One straight leg of the conveyor, from its origin to `TransEnd`.
class BaseRail : public SceneObject {
 public:
  static constexpr int kNoCard = -1;

  virtual void Init(std::string_view railAni, int layer);

  /// 0 for the press, then 1, 2, ... for the lines.
  int layerIndex() const { return railLayer; }
  void SetLayerIndex(int value) { railLayer = value; }
  /// The id of the line's machine.
  int FactoryIdx() const { return factoryIdx; }
  void SetFactoryIdx(int value) { factoryIdx = value; }
  virtual int SlotCount() const { return 1; }
  virtual bool IsOpened() const { return true; }
  /// The manager's seat; null on the shop's rail.
  virtual FactoryManager* Seat() const { return nullptr; }

  virtual int ManagerCardIdx() const { return managerCardIdx; }
  virtual int MachineCardIdx() const { return machineCardIdx; }
  virtual int SlotCardIdx() const { return slotCardIdx; }
  virtual int SpecialCardIdx() const { return specialCardIdx; }
  virtual void UpdateMachineAddon(bool /*isAddon*/) {}
  virtual void UpdateSlotAddon(bool /*isAddon*/) {}
  virtual void UpdateSpecialAddon(bool /*isAddon*/) {}

  /// Where guides point at, and where effects play.
  virtual Object* TransFactory() const { return TransRoot.Get(); }
  virtual Object* TransFX() const { return TransRoot.Get(); }

  DIRECTION Direction() const { return direction; }
  bool isLeftDir() const { return direction == DIRECTION::LEFT; }
  virtual void SetDirection(DIRECTION dir);
  Vec2 GetStartPos() const { return pos(); }
  Vec2 GetEndPos() const;
  void ChangeRailTimeScale(float ratio);

  virtual void CreateFactory() {}
  virtual void CreateEmployee() {}
  /// Places the rail's widgets, once a frame.
  virtual void UpdateUI() {}

  /// Also reads `direction`.
  void Bind(Binder& bind) override;

 protected:
  /// The short belt of the press and of the shop.
  void RunTailBelt(std::string_view railAni);

  Handle<Rig> SpineRail;
  int managerCardIdx = kNoCard;
  int machineCardIdx = kNoCard;
  int slotCardIdx = kNoCard;
  int specialCardIdx = kNoCard;

 private:
  void OnCreate() override { SetDirection(direction); }

  Handle<Object> TransRoot;
  Handle<Object> TransEnd;
  DIRECTION direction = DIRECTION::LEFT;
  int railLayer = 0;
  int factoryIdx = 0;
};

}  // namespace cw

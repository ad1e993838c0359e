#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "floor/scene_object.h"

namespace cw {

class CooltimeUI;
class FactoryData;
class FactorySlotMachine;
class RailObject;
class Rig;
class Sprite;
class TutorialArrow;

/// One working place of a line. It pulls a passing cake off the belt, works it after a tap or
/// under a manager, and puts it back where it took it.
class FactorySlot : public SceneObject {
 public:
  enum class SLOTSTATE { NONE = -1, STARTMOVING, STARTPROCESSING, PROCESSING, ENDPROCESSING };

  /// `onUpdateSlots` runs when this slot has been bought.
  void Init(int slotIndex, int sortingIndex, std::string_view topping,
            std::shared_ptr<FactoryData> line, bool isAddon, Action onUpdateSlots);

  /// The id of the line's machine.
  int Idx() const;
  SLOTSTATE State() const { return state; }
  bool IsOpened() const;
  bool IsPossibleProcessing() const { return state == SLOTSTATE::NONE && IsOpened(); }
  bool isProcessing() const { return state == SLOTSTATE::PROCESSING; }

  /// Takes a cake that has stopped at the slot.
  void Processing(RailObject& product);
  /// The tap: starts the work, or offers the slot for sale.
  void OnClickSlot();
  /// Starts the work, if a cake waits.
  void ClickSlot();
  void SetAuto(bool isEnable);
  void AccelerateTimer();
  void EndProcessing();
  void ChangePrevObject();
  /// Gives the cake its next grade, once a visit.
  void ChangeNextObject();

  void UpdateSlotObject();
  void UpdatePlus(const BigInt& gold);
  void UpdateAddon(bool isAddon);
  void SetUpgradeTime(float speed);
  void Idle(std::string_view topping);
  void Run(std::string_view topping);
  void StartPossible();
  void StopPossibleEffect();

  /// The places in the draw order of a cake in the slot, and of one that has left it.
  std::string InputLayer() const;
  int InputSortingLayer() const;
  std::string OutputLayer() const;
  int OutputSortingLayer() const;

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void OnMovedIn();
  void OnMovedOut();
  void ShowGuide();
  void EndGuide();
  void HideBar();
  bool IsNextToBuy() const;
  void Buy();

  Handle<Object> TransCooltime;
  Handle<Object> MachineContainer;
  Handle<Object> TransTarget;
  Handle<Object> guideAnchor;
  Handle<Sprite> Renderer;
  Handle<Rig> APPlzClick;
  Handle<Sprite> RendererPlus;
  Handle<Collider> BoxColInput;
  Handle<FactorySlotMachine> machine;
  Handle<CooltimeUI> cooltimeUI;
  Handle<TutorialArrow> tutorialArrow;

  std::shared_ptr<FactoryData> factoryData;
  int index = 0;
  /// The icon of the bar.
  std::string spriteName;
  BigInt needGold;
  Action onBought;
  bool isAuto = false;

  SLOTSTATE state = SLOTSTATE::NONE;
  Handle<RailObject> processingObject;
  std::string currentProcessingTopping;
  Vec2 railRetrunPos;
  float upgradeTime = 1;
  float upgradeTimer = 0;
  bool isCallChangeNext = false;
};

}  // namespace cw

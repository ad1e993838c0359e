#pragma once

#include <functional>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "events/bingo/slot.h"

namespace cw {

class Button;
class Grid;
class Label;

namespace SlotMachineSimulator {

/// The three-reel machine of the bingo window. It draws where the reels stop and moves them; what
/// a stop is worth, and paying for spins, is the window's business, told through the callbacks.
class SlotMachine : public Component {
 public:
  static constexpr int kReelCount = 3;
  using Callback = std::function<void(int slotOrder, int rewardIndex)>;
  struct Callbacks {
    Callback onSpin;
    Callback onHit;
    Callback onGet;
  };

  /// Builds the reels the first time, and stands each on its saved stop, if any. Later calls only
  /// lay the reels out again. There are always three reels, whatever `slotCount` says.
  void Init(int slotCount, std::vector<Slot::Items> rewards, std::vector<std::vector<int>> images,
            const Callbacks& callbacks, bool isSameReward);

  int GetRewardsCountAtSlot(int slotOrder) const;
  /// Those of table slot 0 while every reel shares them.
  const Slot::Items& GetRewardsAtSlot(int slotOrder) const;
  const std::vector<int>& GetImageIndices(int slotOrder) const;

  std::vector<Handle<Button>> GetSpinButtons() const;
  std::vector<Handle<Label>> GetSpinTicketCountLabels() const;
  int SlotCount() const { return static_cast<int>(slots.size()); }
  Slot* GetSlot(int slotOrder) const;

  void SetAllSlot(Slot::SlotState state);
  /// Every reel that neither spins nor holds a prize.
  void SetAllSlotReady();
  /// Every spinning reel reports its stop at once.
  void SetAllSlotStop();
  void SpinAll();
  Slot::SlotState GetSlotState(int slotOrder) const;

  bool IsUpDirection() const { return _isUpDirection; }
  int SpinCount() const { return _spinCount; }
  float Duration() const { return _duration; }
  Ease SpinCurve() const { return _spinCurve; }
  float IdleSpeed() const { return _idleSpeed; }

  void Bind(Binder& bind) override;

 private:
  void Connect(Slot& slot, const Callbacks& callbacks);
  /// The saved stop of a reel, or none; a stop that the table no longer has is forgotten.
  int SavedStop(int slotOrder) const;

  Handle<Grid> slotMachineGrid;
  Handle<Slot> slotObject;
  bool _isUpDirection = false;
  int _spinCount = 5;
  float _duration = 2;
  Ease _spinCurve = Ease::OutCubic;
  float _idleSpeed = 0;

  std::vector<Slot::Items> rewards;
  std::vector<std::vector<int>> imageIndices;
  std::vector<Handle<Slot>> slots;
  bool isSameReward = true;
};

}  // namespace SlotMachineSimulator
}  // namespace cw

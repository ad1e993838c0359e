#pragma once

#include <map>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "tables/rewards/bingo_spin_info.h"

namespace cw {

class Button;
class Grid;
class Label;
class Sprite;

namespace SlotMachineSimulator {

class SlotMachine;

/// One reel of the bingo machine: a strip of prizes that spins to a stop drawn beforehand, and
/// holds that prize until the player collects it.
///
/// Position p of the reel is its p-th prize in ascending item number; the strip shows it when it
/// stands at the height of p cells. The strip reads 0, 1, ..., n - 1, 0, so that it wraps without
/// a gap.
class Slot : public Component {
 public:
  enum class SlotState { NONE, READY, SPIN, GET };
  using Items = std::map<int, BingoSpinInfo::SimpleData>;

  /// How far into its time a hurried spin jumps.
  static constexpr float kHurriedShare = 0.9f;
  static constexpr int kNoDefault = -1;

  /// Takes the machine's prizes and tuning and places the strip; a `defaultItemIndex` other than
  /// -1 stands the reel on a prize that was drawn and not yet collected.
  void Init(int order, SlotMachine& owner, int defaultItemIndex);

  /// Spins a ready reel, hurries a spinning one, collects from a stopped one.
  void OnClickSpin();
  /// The stop of the next spin, by the prizes' weights.
  int GetRewardIndex() const;
  /// Reports the drawn stop at once, as if the reel had stopped; it changes nothing else.
  void StopNow();

  SlotState CurrentSlotState() const { return state; }
  void SetSlotState(SlotState value) { state = value; }
  int SlotOrder() const { return slotOrder; }
  int TargetItemIndex() const { return targetItemIndex; }
  Button& SpinButton() const { return *spinButton; }
  Label& SpinTicketLabel() const { return *spinTicketLabel; }
  int SlotItemCount() const { return static_cast<int>(slotItems.size()); }
  float StripHeight() const;

  /// The first position whose running total of weights reaches `roll`, a number from 0 to the
  /// sum of all weights, both included.
  static int PickPosition(const Items& items, int roll);
  /// How far the strip travels from `height` to stand on `target` after `turns` whole turns.
  static float TravelLength(float height, float stripLength, float cellHeight, int turns,
                            int target, bool up);
  /// A height brought into [0, `stripLength`).
  static float Wrap(float height, float stripLength);

  // Each with (reel position, prize position).
  Signal<int, int> OnSpin;
  Signal<int, int> OnHit;
  Signal<int, int> OnGet;

  void Bind(Binder& bind) override;

 private:
  void OnUpdate() override;
  void StartSpin();
  void Hurry();
  void Collect();
  void BuildStrip();
  void FillCell(Object& cell, int position) const;
  void SetStripHeight(float height);

  Handle<Object> slotItemsContainer;
  Handle<Grid> slotGrid;
  Handle<Object> objTutoArrow;
  Handle<Sprite> slotItem;
  /// Copies of the last prize above the first and of the second below the end: the window shows
  /// half a cell beyond each end of the strip.
  Handle<Sprite> leadItem;
  Handle<Sprite> tailItem;
  Handle<Button> spinButton;
  Handle<Label> spinTicketLabel;

  int slotOrder = 0;
  Handle<SlotMachine> machine;
  std::vector<Handle<Object>> slotItems;
  Items items;
  int itemCount = 0;
  float currentItemHeight = 0;
  float maxYPosition = 0;

  int startItemIndex = 0;
  int targetItemIndex = 0;
  bool isUpDirection = false;
  float totalMovementLength = 0;
  float startYPosition = 0;
  float elaspedTime = 0;
  int spinCount = 5;
  float duration = 2;
  float idleSpeed = 0;
  Ease spinCurve = Ease::OutCubic;

  SlotState state = SlotState::READY;
  /// The spin under way may still be hurried.
  bool isRewardRecieve = true;
};

}  // namespace SlotMachineSimulator
}  // namespace cw

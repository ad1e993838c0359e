/*
 * Builds the reels from one template, gives them their prizes and pictures, and passes state
 * changes on to them as a group. Init stores the tables first, because each reel reads them back
 * through its owner while it sets itself up. Stops saved on the player's board are checked on the
 * way, so that a reel resumes only on a prize its table has.
 */
#include "events/bingo/slot_machine.h"

#include <utility>

#include "engine/anim/tween.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "state/me.h"
#include "state/user_data.h"

namespace cw::SlotMachineSimulator {

CW_COMPONENT(SlotMachine);

void SlotMachine::Bind(Binder& bind) {
  bind.Ref("slotMachineGrid", slotMachineGrid);
  bind.Ref("slotObject", slotObject);
  bind.Value("isUpDirection", _isUpDirection);
  bind.Value("spinCount", _spinCount);
  bind.Value("duration", _duration);
  BindEase(bind, "spinCurve", _spinCurve);
  bind.Value("idleSpeed", _idleSpeed);
}

void SlotMachine::Init(int /*slotCount*/, std::vector<Slot::Items> reelRewards,
                       std::vector<std::vector<int>> images, const Callbacks& callbacks,
                       bool sameReward) {
  isSameReward = sameReward;
  rewards = std::move(reelRewards);
  imageIndices = std::move(images);
  // On later calls only the tables above are replaced; the reels keep their strips, states and
  // connections.
  if (!slots.empty()) {
    slotMachineGrid->Reposition();
    return;
  }
  // The copies are taken from the bare template, before reel 0 builds its strip.
  slots.push_back(slotObject);
  for (int order = 1; order < kReelCount; ++order) {
    slots.push_back(Instantiate<Slot>(slotObject->Owner(), &slotMachineGrid->Owner()));
  }
  for (int order = 1; order < kReelCount; ++order) {
    Connect(*slots[order], callbacks);
    slots[order]->Init(order, *this, SavedStop(order));
  }
  Connect(*slotObject, callbacks);
  slotObject->Init(0, *this, SavedStop(0));
  slotMachineGrid->Reposition();
}

// Runs once per reel. A second connection would deliver each signal twice, and a collected prize
// would be paid twice.
void SlotMachine::Connect(Slot& slot, const Callbacks& callbacks) {
  slot.OnSpin.Connect(&slot, callbacks.onSpin);
  slot.OnHit.Connect(&slot, callbacks.onHit);
  slot.OnGet.Connect(&slot, callbacks.onGet);
}

// A saved stop beyond the table, such as 9 with 8 prizes, is erased from the board as well as
// ignored. Otherwise the popup would draw the reel as holding a prize while the reel itself is not
// in GET.
int SlotMachine::SavedStop(int slotOrder) const {
  BingoSpinData& board = Me::GetBaseHome().bingoSpinData;
  const int saved = board.GetFixedSpin(slotOrder);
  if (saved == Slot::kNoDefault) return saved;
  if (saved >= 0 && saved < static_cast<int>(GetRewardsAtSlot(slotOrder).size())) return saved;
  board.SetFixedSpin(slotOrder, BingoSpinData::kNotFixed);
  return Slot::kNoDefault;
}

int SlotMachine::GetRewardsCountAtSlot(int slotOrder) const {
  return slotOrder >= 0 && slotOrder < std::ssize(rewards)
             ? static_cast<int>(rewards[slotOrder].size())
             : 0;
}

// With shared rewards each reel reads list 0. A position without a list gets a static empty one,
// so the returned reference stays valid.
const Slot::Items& SlotMachine::GetRewardsAtSlot(int slotOrder) const {
  static const Slot::Items kNone;
  const int slot = isSameReward ? 0 : slotOrder;
  return slot >= 0 && slot < std::ssize(rewards) ? rewards[slot] : kNone;
}

// Follows the same choice of list as GetRewardsAtSlot, so that pictures and prizes are matched by
// position.
const std::vector<int>& SlotMachine::GetImageIndices(int slotOrder) const {
  static const std::vector<int> kNone;
  const int slot = isSameReward ? 0 : slotOrder;
  return slot >= 0 && slot < std::ssize(imageIndices) ? imageIndices[slot] : kNone;
}

// The order is that of the reels, and the popup uses a reel's position as its index here.
std::vector<Handle<Button>> SlotMachine::GetSpinButtons() const {
  std::vector<Handle<Button>> buttons;
  for (const Handle<Slot>& slot : slots) buttons.emplace_back(&slot->SpinButton());
  return buttons;
}

std::vector<Handle<Label>> SlotMachine::GetSpinTicketCountLabels() const {
  std::vector<Handle<Label>> labels;
  for (const Handle<Slot>& slot : slots) labels.emplace_back(&slot->SpinTicketLabel());
  return labels;
}

Slot* SlotMachine::GetSlot(int slotOrder) const {
  return slotOrder >= 0 && slotOrder < std::ssize(slots) ? slots[slotOrder].Get() : nullptr;
}

// Overwrites whatever state a reel is in, including a held prize, so the board has to be emptied
// first.
void SlotMachine::SetAllSlot(Slot::SlotState state) {
  for (const Handle<Slot>& slot : slots) slot->SetSlotState(state);
}

void SlotMachine::SetAllSlotReady() {
  for (const Handle<Slot>& slot : slots) {
    const Slot::SlotState state = slot->CurrentSlotState();
    // A held prize made ready would be lost, as the next press would spin over it instead of
    // collecting it.
    if (state != Slot::SlotState::GET && state != Slot::SlotState::SPIN) {
      slot->SetSlotState(Slot::SlotState::READY);
    }
  }
}

// Only sends the hits of spinning reels; their states and strips are left as they are.
void SlotMachine::SetAllSlotStop() {
  for (const Handle<Slot>& slot : slots) {
    if (slot->CurrentSlotState() == Slot::SlotState::SPIN) slot->StopNow();
  }
}

void SlotMachine::SpinAll() {
  for (const Handle<Slot>& slot : slots) slot->OnClickSpin();
}

// A position without a reel reads as NONE, so callers need no range check.
Slot::SlotState SlotMachine::GetSlotState(int slotOrder) const {
  const Slot* slot = GetSlot(slotOrder);
  return slot != nullptr ? slot->CurrentSlotState() : Slot::SlotState::NONE;
}

}  // namespace cw::SlotMachineSimulator

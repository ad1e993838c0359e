/*
 * Moves one reel as a small state machine and reports to its listeners. READY and NONE let the
 * strip drift, SPIN carries it along an eased path to a stop drawn at the press, and GET holds it
 * still until the prize is collected. OnSpin goes out when the stop is drawn, OnHit when the strip
 * stands on it, and OnGet on collection. Init has to run first, since it supplies the prizes, the
 * machine and the cell height.
 */
#include "events/bingo/slot.h"

#include <cmath>
#include <string>

#include "core/const_string.h"
#include "core/data_index.h"
#include "core/random_range.h"
#include "core/util.h"
#include "engine/host/host.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/grid.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "events/bingo/popup_bingo_spin.h"
#include "events/bingo/slot_machine.h"
#include "mainscreen/main_ui.h"
#include "mainscreen/tycoon_facade.h"
#include "state/me.h"
#include "state/tuning.h"
#include "state/tycoon_helper.h"
#include "state/user_data.h"
#include "tables/metadata.h"

namespace cw::SlotMachineSimulator {
namespace {

/// The machine belongs to the main game, whichever game is current.
int SpinTicketCount() { return Me::GetBaseHome().GetItemCount(DataIndex::TicketIdx); }

}  // namespace

CW_COMPONENT(Slot);

void Slot::Bind(Binder& bind) {
  bind.Ref("slotItemsContainer", slotItemsContainer);
  bind.Ref("slotGrid", slotGrid);
  bind.Ref("slotItem", slotItem);
  bind.Ref("leadItem", leadItem);
  bind.Ref("tailItem", tailItem);
  bind.Ref("objTutoArrow", objTutoArrow);
  bind.Ref("Btn_Spin", spinButton);
  bind.Ref("Label_Cost", spinTicketLabel);
  bind.Click("OnClickSpin", &Slot::OnClickSpin);
}

void Slot::Init(int order, SlotMachine& owner, int defaultItemIndex) {
  slotOrder = order;
  machine = &owner;
  startItemIndex = RandomRange(0, std::max(1, owner.GetRewardsCountAtSlot(slotOrder)));
  items = owner.GetRewardsAtSlot(slotOrder);
  isUpDirection = owner.IsUpDirection();
  spinCurve = owner.SpinCurve();
  duration = owner.Duration();
  idleSpeed = owner.IdleSpeed();
  spinCount = owner.SpinCount();
  if (defaultItemIndex != kNoDefault) {
    // Setting the target as well lets Collect report the saved prize without a spin.
    startItemIndex = targetItemIndex = defaultItemIndex;
    state = SlotState::GET;
  }

  slotGrid->Reposition();
  currentItemHeight = slotGrid->CellSize().y;
  SetStripHeight(currentItemHeight * static_cast<float>(startItemIndex));
  // BuildStrip needs the cell height from above and sets itemCount for the wrap length below. That
  // length leaves out the repeated first cell: 8 prizes of height 100 make 9 cells but wrap at
  // 800.
  if (slotItems.empty()) BuildStrip();
  maxYPosition = currentItemHeight * static_cast<float>(itemCount);
  slotGrid->Reposition();
  objTutoArrow->SetActive(!Me::GetBaseHome().bingoSpinData.bingoTuto);
}

void Slot::BuildStrip() {
  itemCount = static_cast<int>(items.size());
  Object& model = slotItem->Owner();
  slotItems.push_back(&model);
  for (int position = 1; position < itemCount; ++position) {
    Object& cell = *Instantiate(model, &slotGrid->Owner());
    FillCell(cell, position);
    slotItems.push_back(&cell);
  }
  Object& wrap = *Instantiate(model, &slotGrid->Owner());
  FillCell(wrap, 0);
  slotItems.push_back(&wrap);
  FillCell(model, 0);
  // The window shows half a cell beyond each end of the strip.
  FillCell(leadItem->Owner(), itemCount - 1);
  leadItem->Owner().SetLocalPosition({0, currentItemHeight / 2});
  // A single prize is its own neighbour, hence the min. With 8 prizes of height 100 the lead
  // stands at 50 and the tail at -950, leaving room for the 9 cells between them.
  FillCell(tailItem->Owner(), std::min(1, itemCount - 1));
  tailItem->Owner().SetLocalPosition(
      {0, -currentItemHeight * (static_cast<float>(itemCount) + 1.5f)});
}

void Slot::FillCell(Object& cell, int position) const {
  const std::vector<int>& images = machine->GetImageIndices(slotOrder);
  const int image = position >= 0 && position < std::ssize(images) ? images[position] : 0;
  cell.Get<Sprite>()->SetPicture(ConstString::GetPointPassIconString(image));
  auto entry = items.begin();
  std::advance(entry, std::clamp(position, 0, std::max(0, itemCount - 1)));
  const int value = entry != items.end() ? entry->second.value : 0;
  auto* label = cell.FindDescendant("Label")->Get<Label>();
  // Time warps are drawn from the shop's pictures, and show the gold they are worth here.
  const bool isTimeWarp = image >= 800 && image < 900;
  label->SetText(isTimeWarp ? Util::ConvertNumberToShort(TycoonHelper::GoldOfTimeWarp(value))
                            : std::to_string(value));
}

float Slot::StripHeight() const { return slotItemsContainer->LocalPosition().y; }

void Slot::SetStripHeight(float height) {
  slotItemsContainer->SetLocalPosition({slotItemsContainer->LocalPosition().x, height});
}

void Slot::OnUpdate() {
  const float delta = Time::Delta();
  float height = StripHeight();
  switch (state) {
    case SlotState::SPIN:
      // The update that reaches the duration still places the strip; the hit follows on the next
      // one, when the strip already stands on its stop.
      if (elaspedTime >= duration) {
        elaspedTime = 0;
        state = SlotState::GET;
        startItemIndex = targetItemIndex;
        startYPosition = height;
        OnHit.Emit(slotOrder, targetItemIndex);
        return;
      }
      elaspedTime += delta;
      {
        const float t = std::min(elaspedTime / duration, 1.f);
        const float travelled = (t >= 1 ? 1 : Eased(spinCurve, t)) * totalMovementLength;
        height = startYPosition + (isUpDirection ? travelled : -travelled);
      }
      break;
    case SlotState::GET:
      return;
    case SlotState::READY:
    case SlotState::NONE:
      height += (isUpDirection ? idleSpeed : -idleSpeed) * delta;
      break;
  }
  SetStripHeight(Wrap(height, maxYPosition));
}

// For a strip of 800, -100 becomes 700. A height of -800 first gives 800, which the last fmod
// turns into 0. A strip without length yields 0, as fmod by zero has no usable result.
float Slot::Wrap(float height, float stripLength) {
  if (stripLength <= 0) return 0;
  if (height < 0) height = stripLength - std::fmod(std::fabs(height), stripLength);
  return std::fmod(height, stripLength);
}

// With strip 800, cell 100, height 250, 5 turns and target 3, up travels 4850 to 5100 and down
// travels 4750 to -4500; Wrap brings both to 300.
float Slot::TravelLength(float height, float stripLength, float cellHeight, int turns, int target,
                         bool up) {
  const float turnsLength = stripLength * static_cast<float>(turns);
  const float stop = cellHeight * static_cast<float>(target);
  return up ? (stripLength - height) + turnsLength + stop
            : height + turnsLength + (stripLength - stop);
}

void Slot::OnClickSpin() {
  objTutoArrow->SetActive(false);
  switch (state) {
    case SlotState::READY:
      StartSpin();
      break;
    case SlotState::SPIN:
      Hurry();
      break;
    case SlotState::GET:
      Collect();
      break;
    case SlotState::NONE:
      break;
  }
}

void Slot::StartSpin() {
  // Reels are made ready without counting tickets, so the price is checked here.
  if (SpinTicketCount() < Tuning().slot_need_ticket_count) return;
  state = SlotState::SPIN;
  targetItemIndex = GetRewardIndex();
  startYPosition = StripHeight();
  elaspedTime = 0;
  // Every spin may be hurried once, whatever became of the one before.
  isRewardRecieve = true;
  totalMovementLength = TravelLength(startYPosition, maxYPosition, currentItemHeight, spinCount,
                                     targetItemIndex, isUpDirection);
  // Sent last, because the listener charges the tickets and saves the stop that was just drawn.
  OnSpin.Emit(slotOrder, targetItemIndex);
}

void Slot::Hurry() {
  if (!isRewardRecieve) return;
  isRewardRecieve = false;
  // With a duration of 2, a press at 0.5 jumps to 1.8 and one at 1.9 changes nothing; the max
  // keeps the reel from moving back.
  elaspedTime = std::max(elaspedTime, kHurriedShare * duration);
}

// A bingo on the board goes before the single prize: the hit is sent again so that the popup can
// pay it, and the reel stays in GET.
void Slot::Collect() {
  const MainUI* hub = TycoonFacade::mainUI();
  if (const PopupBingoSpin* popup = hub != nullptr ? hub->GetBingoSpinPopup() : nullptr) {
    if (popup->IsBingoAni()) return;
    int bingoRewardId = 0;
    if (popup->IsBingo(bingoRewardId)) {
      OnHit.Emit(slotOrder, targetItemIndex);
      return;
    }
  }
  state = SlotState::READY;
  isRewardRecieve = true;
  OnGet.Emit(slotOrder, targetItemIndex);
}

// In development the table can force a stop; a number outside the strip falls back to the weighted
// draw.
int Slot::GetRewardIndex() const {
  if (Host::Current().IsDevelopment()) {
    const int fixed =
        Metadata::BingoSpin().fixedSlotIndices.at(static_cast<std::size_t>(slotOrder));
    if (fixed >= 0 && fixed < itemCount) return fixed;
  }
  int total = 0;
  for (const auto& [order, item] : items) total += item.ratio;
  return PickPosition(items, RandomRange(0, total + 1));
}

// With weights 50, 30 and 20, a roll of 50 gives position 0, 51 gives 1 and 81 gives 2. The final
// 0 serves an empty list or a roll above the sum.
int Slot::PickPosition(const Items& items, int roll) {
  int position = 0;
  int runningTotal = 0;
  for (const auto& [order, item] : items) {
    runningTotal += item.ratio;
    if (runningTotal >= roll) return position;
    ++position;
  }
  return 0;
}

// The state stays SPIN, so a reel that goes on being updated finishes its run and reports the hit
// again.
void Slot::StopNow() { OnHit.Emit(slotOrder, targetItemIndex); }

}  // namespace cw::SlotMachineSimulator

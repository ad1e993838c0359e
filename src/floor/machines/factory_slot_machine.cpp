/*
 * Plays looping idle or run clips on a front and a back rig, taken from one of two rig sets, and
 * passes the run clip's hit events on through two actions. Init looks up the table row and
 * connects the events. SetAnimation and UpdateAddon both end in ShowCurrentClips, which works out
 * the picture from the stored state, topping and add-on flag. Without a row every pattern is
 * empty, so the rigs are switched off.
 */
#include "floor/machines/factory_slot_machine.h"

#include <utility>

#include "engine/anim/rig.h"
#include "engine/base/log.h"
#include "engine/data/format.h"
#include "engine/scene/scene.h"
#include "state/tycoon_helper.h"
#include "tables/factory/machine_slot_info.h"
#include "tables/metadata.h"

namespace cw {

CW_COMPONENT(FactorySlotMachine);

template <class Fn>
void FactorySlotMachine::ForEachRig(Fn fn) const {
  for (const RigSet* set : {&normal, &upgraded}) {
    for (const auto& rig : set->rigs) fn(*rig);
  }
}

void FactorySlotMachine::Bind(Binder& bind) {
  bind.Ref("normalContents", normal.contents);
  bind.Ref("upgradedContents", upgraded.contents);
  bind.Refs("Spine", normal.rigs);
  bind.Refs("UpgradedSpine", upgraded.rigs);
  bind.Value("run-seconds", RunAnimationTime);
}

void FactorySlotMachine::Init(int index, int machineIdx, bool addon, Action onEventPrevHit,
                              Action onEventNextHit) {
  info = Metadata::MachineSlot().GetInfo(machineIdx);
  if (info == nullptr) {
    LogWarning("machine {} has no slot animations", machineIdx);
  } else if (info->idle_ani_b.empty() != info->run_ani_b.empty()) {
    LogWarning("machine {} has only one of its slot's two back animations", machineIdx);
  }
  onPrevHit = std::move(onEventPrevHit);
  onNextHit = std::move(onEventNextHit);

  // Moves the rigs by the difference from the last index, so repeated calls do not add up: Init
  // with 2 and then with 5 shifts by 2 and then by 3, 5 in all.
  const int shift = index - std::exchange(orderShift, index);
  ForEachRig([shift](Rig& rig) { rig.SetSortingOrder(rig.SortingOrder() + shift); });
  for (const RigSet* set : {&normal, &upgraded}) {
    if (set->rigs.empty()) continue;
    // Only the first rig of a set is connected, so a hit is reported once even if the back clip
    // carries the same event.
    set->rigs.front()->eventRaised.Connect(this, &FactorySlotMachine::OnRigEvent);
  }
  UpdateAddon(addon);
}

void FactorySlotMachine::UpdateAddon(bool addon) {
  isAddon = addon;
  TurnSwitchAddon(addon);
  // Before the first SetAnimation there is no clip to carry over, and ShowCurrentClips would treat
  // None as Idle.
  if (currentSlotAnimationState != AnimationState::None) ShowCurrentClips();
}

void FactorySlotMachine::TurnSwitchAddon(bool isOn) {
  normal.contents->SetActive(!isOn);
  upgraded.contents->SetActive(isOn);
}

void FactorySlotMachine::SetAnimation(bool run, std::string_view topping) {
  currentSlotAnimationState = run ? AnimationState::Run : AnimationState::Idle;
  currentTopping = topping;
  ShowCurrentClips();
}

std::array<std::string_view, 2> FactorySlotMachine::ClipPatterns(bool run) const {
  if (info == nullptr) return {};
  if (isAddon && run) return {info->addon_run_ani_f, info->addon_run_ani_b};
  if (isAddon) return {info->addon_idle_ani_f, info->addon_idle_ani_b};
  if (run) return {info->run_ani_f, info->run_ani_b};
  return {info->idle_ani_f, info->idle_ani_b};
}

void FactorySlotMachine::ShowCurrentClips() {
  const auto patterns = ClipPatterns(currentSlotAnimationState == AnimationState::Run);
  const auto& rigs = (isAddon ? upgraded : normal).rigs;
  for (std::size_t i = 0; i < rigs.size(); ++i) {
    // Rig 0 takes the front pattern and rig 1 the back one. A rig without a pattern is switched
    // off, which also removes the clip it showed in the previous state.
    const bool hasClip = i < patterns.size() && !patterns[i].empty();
    rigs[i]->Owner().SetActive(hasClip);
    if (hasClip) rigs[i]->Play(Format(patterns[i], currentTopping), /*loop=*/true);
  }
}

void FactorySlotMachine::SetTimeScale(float workSeconds) {
  // Written as a negation so that NaN is turned away along with zero and negative times.
  if (!(workSeconds > 0)) return;
  // A 2 second clip for 4 seconds of work runs at 0.5. Both sets are paced, so an add-on switch in
  // mid-work keeps the speed.
  ForEachRig([pace = RunAnimationTime / workSeconds](Rig& rig) { rig.SetTimeScale(pace); });
}

void FactorySlotMachine::SetShining(bool shining) {
  ForEachRig([shining](Rig& rig) {
    if (shining) {
      TycoonHelper::StartShineObject(&rig);
    } else {
      TycoonHelper::StopShineObject(&rig);
    }
  });
}

void FactorySlotMachine::OnRigEvent(std::string_view event) const {
  // The connection lasts through all states, so events that arrive outside a run are dropped here.
  if (currentSlotAnimationState != AnimationState::Run) return;
  if (event == "Prev_Hit" && onPrevHit) onPrevHit();
  if (event == "Next_Hit" && onNextHit) onNextHit();
}

std::string FactorySlotMachine::InputLayer() const {
  return info != nullptr ? info->Input_Layer : "";
}

std::string FactorySlotMachine::OutputLayer() const {
  return info != nullptr ? info->Output_Layer : "";
}

int FactorySlotMachine::OutputSortingLayer() const {
  return info != nullptr ? info->Output_Layer_Num : 0;
}

}  // namespace cw

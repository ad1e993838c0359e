#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/signal.h"
#include "floor/scene_object.h"

namespace cw {

class Rig;
struct MachineSlotRow;

/// The tool over a slot. It has a plain set of rigs and one for the slot card's add-on, each a
/// front rig and a back rig.
class FactorySlotMachine : public SceneObject {
 public:
  enum class AnimationState { None, Idle, Run };

  /// The two actions answer the run clip's events "Prev_Hit" and "Next_Hit". Without a row for
  /// `machineIdx` nothing is shown.
  void Init(int index, int machineIdx, bool addon, Action onEventPrevHit, Action onEventNextHit);

  void SetAnimation(bool run, std::string_view topping);
  /// The other set carries on with the clip that was playing.
  void UpdateAddon(bool addon);
  void TurnSwitchAddon(bool isOn);
  /// Paces the run clip to last `workSeconds`.
  void SetTimeScale(float workSeconds);
  void StartShine() { SetShining(true); }
  void StopShine() { SetShining(false); }

  std::string InputLayer() const;
  int InputSortingLayer() const { return 0; }
  std::string OutputLayer() const;
  int OutputSortingLayer() const;

  /// Also reads `run-seconds`, the length of the run clips.
  void Bind(Binder& bind) override;

 private:
  struct RigSet {
    Handle<Object> contents;
    std::vector<Handle<Rig>> rigs;
  };

  std::array<std::string_view, 2> ClipPatterns(bool run) const;
  void ShowCurrentClips();
  void SetShining(bool shining);
  void OnRigEvent(std::string_view event) const;
  template <class Fn>
  void ForEachRig(Fn fn) const;

  RigSet normal;
  RigSet upgraded;
  float RunAnimationTime = 2;

  const MachineSlotRow* info = nullptr;
  Action onPrevHit;
  Action onNextHit;
  bool isAddon = false;
  AnimationState currentSlotAnimationState = AnimationState::None;
  std::string currentTopping;
  int orderShift = 0;
};

}  // namespace cw

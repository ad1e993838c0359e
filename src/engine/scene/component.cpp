/*
 * Keeps a component's live state in step with its enabled flag and its object's activity, and runs
 * its routines. Creation, SetEnabled and changes in the tree all end in RefreshLive, which calls
 * OnEnable or OnDisable only when the state flips.
 */
#include "engine/scene/component.h"

#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace cw {
namespace {

Routine RunAfter(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool value) {
  enabled = value;
  RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!owner->IsActiveInHierarchy()) return nullptr;

  // Listed before its first step, which may well deactivate the object.
  RunningRoutine& running = World::Current().Adopt(std::move(routine));
  // Handles that have gone null are dropped at each start, so the list doesn't grow with every
  // routine ever run.
  std::erase_if(routines, [](const RoutineHandle& other) { return !other; });
  routines.emplace_back(&running);
  running.Resume();
  return &running;
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(RunAfter(seconds, std::move(action)));
}

void Component::StopRoutine(const RoutineHandle& routine) {
  if (routine) routine->Stop();
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : routines) StopRoutine(routine);
  routines.clear();
}

void Component::Create() {
  if (created || !Life().IsAlive()) return;
  created = true;
  OnCreate();
}

void Component::RefreshLive() {
  const bool shouldLive = created && enabled && owner->IsActiveInHierarchy();
  if (shouldLive == live) return;
  // Set before the callbacks, so that a nested RefreshLive compares against the new state.
  live = shouldLive;
  if (live) {
    World::Current().Enlist(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

}  // namespace cw

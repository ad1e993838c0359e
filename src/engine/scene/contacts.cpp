/*
 * Sweeps each probe's box from its last bounds to its present ones and collects the triggers it
 * newly met. Step gathers all entries before it delivers any, because the OnTriggerEnter callbacks
 * may add or remove colliders. Entries therefore hold ids, which Deliver looks up again.
 */
#include "engine/scene/contacts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/per_run.h"
#include "engine/scene/collider.h"
#include "engine/scene/object.h"

namespace cw {
namespace {

/// When, from 0 to 1, a box moved by `way` first touches `target`.
std::optional<float> FirstTouch(const Rect& box, Vec2 way, const Rect& target) {
  // Intersects the spans of time in which the box overlaps the target on each axis. A box from 0
  // to 1 moving by 10 towards a target from 5 to 6 has gaps 4 and 6, so it overlaps from 0.4 to
  // 0.6.
  float enter = 0;
  float leave = 1;
  for (const auto axis : {&Vec2::x, &Vec2::y}) {
    const float nearGap = target.min.*axis - box.max.*axis;
    const float farGap = target.max.*axis - box.min.*axis;
    // Without motion on this axis there is nothing to divide by: the spans overlap throughout or
    // never.
    if (way.*axis == 0) {
      if (nearGap > 0 || farGap < 0) return std::nullopt;
      continue;
    }
    // Motion in the negative direction swaps the order of the two quotients, hence min and max.
    enter = std::max(enter, std::min(nearGap / way.*axis, farGap / way.*axis));
    leave = std::min(leave, std::max(nearGap / way.*axis, farGap / way.*axis));
  }
  return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

Contacts& Contacts::Current() { return PerRun<Contacts>(); }

void Contacts::Add(Collider& collider) {
  auto& members = collider.Kind() == Collider::Role::Probe ? probes : triggers;
  members.push_back({&collider, nextId++});
}

void Contacts::Remove(const Collider& collider) {
  auto& members = collider.Kind() == Collider::Role::Probe ? probes : triggers;
  std::erase_if(members, [&](const Member& member) { return member.collider == &collider; });
}

void Contacts::Step() {
  if (probes.empty()) return;
  for (Member& trigger : triggers) trigger.bounds = trigger.collider->WorldBounds();
  std::vector<Entry> entries;
  for (Member& probe : probes) Sweep(probe, entries);
  // Cleared only after every probe has been swept, so that all of them treat the trigger alike.
  for (Member& trigger : triggers) trigger.isNew = false;

  std::ranges::stable_sort(entries, {}, &Entry::moment);
  for (const Entry& entry : entries) Deliver(entry);
}

void Contacts::Sweep(Member& probe, std::vector<Entry>& entries) const {
  const Rect to = probe.collider->WorldBounds();
  // A first sweep has no earlier bounds, so it starts and ends in the same place.
  const Rect from = std::exchange(probe.isNew, false) ? to : probe.bounds;
  const Rect reach = from.Union(to);
  probe.bounds = to;

  std::vector<Id> touching;
  for (const Member& trigger : triggers) {
    if (!reach.Overlaps(trigger.bounds)) continue;
    const bool endsInside = to.Overlaps(trigger.bounds);
    if (endsInside) touching.push_back(trigger.id);
    // A contact that lasted from the previous step isn't reported again.
    if (std::ranges::count(probe.touching, trigger.id) != 0) continue;

    const auto moment = FirstTouch(from, to.Center() - from.Center(), trigger.bounds);
    // A trigger that is new counts only if the probe ends inside it, not if the path merely
    // crossed it.
    if (endsInside || (moment && !trigger.isNew)) {
      entries.push_back({probe.id, trigger.id, moment.value_or(1)});
    }
  }
  probe.touching = std::move(touching);
}

void Contacts::Deliver(const Entry& entry) const {
  const auto probe = std::ranges::find(probes, entry.probe, &Member::id);
  const auto trigger = std::ranges::find(triggers, entry.trigger, &Member::id);
  if (probe == probes.end() || trigger == triggers.end()) return;

  const auto tell = [](Collider& collider, Collider& other) {
    for (Component* component : collider.Owner().GetAll<Component>()) {
      if (component->IsLive()) component->OnTriggerEnter(other);
    }
  };
  // Taken out before the first callback, which may change the member lists and invalidate both
  // iterators.
  Collider& mover = *probe->collider;
  Collider& waiter = *trigger->collider;
  tell(mover, waiter);
  tell(waiter, mover);
}

}  // namespace cw

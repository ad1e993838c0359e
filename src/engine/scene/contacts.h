#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"

namespace cw {

class Collider;

/// Finds the probes that entered a trigger since the last frame, and tells both.
class Contacts {
 public:
  static Contacts& Current();

  void Add(Collider& collider);
  void Remove(const Collider& collider);
  void Step();

 private:
  /// Names one stretch of being enabled, so that a collider enabled anew makes new contacts.
  using Id = std::uint64_t;

  struct Member {
    Collider* collider;
    Id id;
    Rect bounds;
    /// For a probe: it has no path yet. For a trigger: it was not there to be passed.
    bool isNew = true;
    /// The triggers that a probe lies in.
    std::vector<Id> touching;
  };

  struct Entry {
    Id probe;
    Id trigger;
    /// How far along the probe's path, from 0 to 1.
    float moment;
  };

  void Sweep(Member& probe, std::vector<Entry>& entries) const;
  void Deliver(const Entry& entry) const;

  std::vector<Member> probes;
  std::vector<Member> triggers;
  Id nextId = 0;
};

}  // namespace cw

#pragma once

#include "state/reward_data.h"

namespace cw {

class EventData;
struct EventPointPassRow;

/// The free or the premium row of rewards of an event's pass. It looks the record up at each use,
/// so it stays good across a game switch.
class PassTrack {
 public:
  struct Reward {
    /// The code of its icon.
    int type = 0;
    int idx = 0;
    int value = 0;
  };

  PassTrack() = default;
  PassTrack(int eventType, bool premium) : eventType(eventType), premium(premium) {}

  bool IsPremium() const { return premium; }
  /// The premium track has to be bought.
  bool IsOpen() const;
  /// The first step that is not claimed.
  int Next() const;
  bool IsClaimed(int order) const { return order < Next(); }
  /// False outside the pass.
  bool IsReached(int order) const;
  bool CanClaim(int order) const { return IsOpen() && !IsClaimed(order) && IsReached(order); }
  /// Of a step of the pass.
  Reward RewardAt(int order) const;

  /// Claims every step up to `order`, pays them into the main record and saves. Returns what was
  /// paid, which is nothing unless `CanClaim`.
  RewardList Claim(int order) const;

 private:
  EventData& Event() const;
  int& Counter() const;
  const EventPointPassRow* Step(int order) const;
  void Report(int order) const;

  int eventType = 0;
  bool premium = false;
};

}  // namespace cw

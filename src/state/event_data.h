#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/signal.h"
#include "engine/data/big_int.h"
#include "engine/data/ordered_map.h"

namespace cw {

/// A record's event state: points, pass, roulette and investments. It also holds the part-time
/// hires, which the main game uses too.
class EventData {
 public:
  EventData();

  void AddPoint(const BigInt& addPoint);
  void AddPointBoxPoint(const BigInt& addPoint);
  /// Empties the station's box into the points, and returns what was in it.
  BigInt SetBoxToPoint();
  /// Trades points for pass value, if there are enough.
  void SetPointToPassPoint(const BigInt& addPoint);
  void AddPointLevel(int addLevel) { pointLevel += addLevel; }
  void SetManager(bool hired) { manager = hired; }
  void RemoveEvent() { OnChangeEventPoint.Clear(); }

  /// Whether a pass step waits to be claimed.
  bool IsRewardAvailable() const;
  /// Whether the pass of event `eventId` has reached a step not yet claimed, on the free track or
  /// on the premium one once it is bought.
  bool OwesPassSteps(int eventId) const;
  /// Whether this step was claimed.
  bool IsRewardCntCheck(int order, bool premium) const;
  /// Uses up one of the pass's extra chest openings. False, and they are renewed, when none is
  /// left.
  bool setPremiumChestOpenCnt();

  /// True once the free first spin is no longer on offer.
  bool isFirstRoulette() const;
  bool isFirstRouletteAds() const;
  void SetFirstRoulette(bool used) { firstRouletteUsed = used; }
  void SetFirstRouletteAds(bool used) { firstRouletteAdsUsed = used; }
  void IncreaseRouletteCnt() { ++rouletteCnt; }

  int GetInvestLevel(int index) const;
  void InvestLevelUp(int index);

  /// The hires of one period.
  int MaxEmployCnt() const;
  /// The hires left. Begins a new period once the cool-down is over.
  int RemainEmployCnt();
  /// Takes one hire for `sec` seconds. The caller seats the worker and lengthens the cool-down.
  bool EmployPartTime(int layer, std::int64_t sec);
  /// Whether hires are on offer. The first time they are, it opens their popup.
  bool EnableEmployPartTime();

  /// Carries the points held, also when it is the box that changed.
  Signal<const BigInt&> OnChangeEventPoint;

  /// When the player last entered the event, in UTC ticks.
  std::int64_t eventDate;
  int pointLevel = 0;
  BigInt pointBox;
  BigInt point;
  /// The station's manager is hired.
  bool manager = false;
  /// The closing exchange was made.
  bool isCloseExChange = false;
  bool firstRouletteUsed = false;
  bool firstRouletteAdsUsed = false;
  BigInt pointPassValue;
  /// The steps claimed on the free and on the premium track.
  int pointRewardCnt = 0;
  int pointRewardPreCnt = 0;
  bool isPremium = false;
  bool isPremium_B = false;
  int premiumChestOpenCnt = 0;
  int rouletteCnt = 0;
  std::vector<int> investLevel;
  int EmployCnt = 0;
  /// The cool-down's start in UTC seconds, and its length.
  std::int64_t EmployCoolStartSec = 0;
  std::int64_t EmployCoolTimeSec = 0;
  /// When each line's part-time worker leaves, in UTC seconds.
  OrderedMap<int, std::int64_t> EmployState;

 private:
  void AnnouncePoints();
  int PremiumHires() const;
};

}  // namespace cw

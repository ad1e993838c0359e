#pragma once

#include <cstdint>

namespace cw {

/// The stage race: when it began, its points and the steps claimed.
class StageRaceData {
 public:
  static constexpr int kNotStarted = 0;
  static constexpr int kRunning = 1;
  static constexpr int kEnded = 2;

  /// No race is on offer in this version.
  bool isRaceOpen() const { return false; }
  void startRace();
  void InitRaceData() { *this = {}; }

  /// One of the three constants above.
  int getRaceType() const;
  std::int64_t getRemainTime() const;

  void addRacePoint(int addPoint);
  bool IsRewardAvailable() const;
  bool IsRewardCntCheck(int order) const { return order < pointRewardCnt; }

  /// UTC seconds; 0 before the start.
  std::int64_t startTime = 0;
  int raceStartStage = 0;
  int racePoint = 0;
  int pointRewardCnt = 0;
};

}  // namespace cw

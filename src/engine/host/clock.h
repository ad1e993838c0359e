#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/date_time.h"

namespace cw {

/// The time of day: the system's, or a simulated one that moves only when told to.
class Clock {
 public:
  /// Simulated if a start (in UTC) is given.
  explicit Clock(std::optional<DateTime> simulatedStart = std::nullopt);

  bool IsSimulated() const { return simulated.has_value(); }

  DateTime UtcNow() const;
  DateTime LocalNow() const { return ToLocal(UtcNow()); }
  std::int64_t UtcTicks() const { return UtcNow().Ticks(); }
  std::int64_t LocalTicks() const { return LocalNow().Ticks(); }
  DateTime ToLocal(DateTime utc) const { return utc + OffsetAt(utc); }
  DateTime ToUtc(DateTime local) const { return local - OffsetAt(local - OffsetAt(local)); }

  /// Seconds since the clock was made. It counts the machine's sleep, and never goes back.
  double RealSeconds() const;

  /// Makes `UtcNow` answer this moment, until it is called with nothing.
  void Hold(std::optional<DateTime> utc) { held = utc; }

  /// These three affect a simulated clock only. Its time zone is UTC until set.
  void Advance(double seconds);
  void SetUtcNow(DateTime utc);
  void SetLocalOffset(TimeSpan offset) { simulatedOffset = offset; }

 private:
  TimeSpan OffsetAt(DateTime utc) const;

  std::optional<DateTime> simulated;
  std::optional<DateTime> held;
  TimeSpan simulatedOffset;
  double simulatedSeconds = 0;
  double startSeconds = 0;
};

}  // namespace cw

/*
 * Answers with the system's time or a simulated one, as the constructor's argument decides. A held
 * moment overrides both in `UtcNow`, but does not touch `RealSeconds`.
 */
#include "engine/host/clock.h"

#include <ctime>

namespace cw {
namespace {

TimeSpan ReadSystemClock(clockid_t id) {
  constexpr int kNanosecondsPerTick = 100;
  timespec now{};
  clock_gettime(id, &now);
  // Whole ticks are kept and the rest is cut off: 250 ns count as 2.
  return TimeSpan(now.tv_sec * kTicksPerSecond + now.tv_nsec / kNanosecondsPerTick);
}

double SecondsSinceBoot() { return ReadSystemClock(CLOCK_BOOTTIME).TotalSeconds(); }

}  // namespace

Clock::Clock(std::optional<DateTime> simulatedStart)
    : simulated(simulatedStart), startSeconds(SecondsSinceBoot()) {}

DateTime Clock::UtcNow() const {
  if (held) return *held;
  return simulated ? *simulated : DateTime::UnixEpoch() + ReadSystemClock(CLOCK_REALTIME);
}

double Clock::RealSeconds() const {
  return simulated ? simulatedSeconds : SecondsSinceBoot() - startSeconds;
}

void Clock::Advance(double seconds) {
  if (!simulated) return;
  simulated = simulated->AddSeconds(seconds);
  // A negative step sets the date back, but `RealSeconds` must not fall.
  if (seconds > 0) simulatedSeconds += seconds;
}

void Clock::SetUtcNow(DateTime utc) {
  if (simulated) simulated = utc;
}

TimeSpan Clock::OffsetAt(DateTime utc) const {
  if (simulated) return simulatedOffset;
  const std::time_t moment = (utc.Ticks() - kUnixEpochTicks) / kTicksPerSecond;
  std::tm local{};
  localtime_r(&moment, &local);
  // `tm_gmtoff` is in seconds east of UTC, summer time included.
  return TimeSpan(local.tm_gmtoff * kTicksPerSecond);
}

}  // namespace cw

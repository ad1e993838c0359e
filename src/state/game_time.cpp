/*
 * Reads the host's clock and converts its ticks into the units that the records use.
 */
#include "state/game_time.h"

#include "core/util.h"
#include "engine/data/date_time.h"
#include "engine/host/host.h"
#include "state/saturate.h"

namespace cw {

std::int64_t GameTime::UtcTicks() { return Host::Current().clock.UtcTicks(); }

std::int64_t GameTime::LocalTicks() { return Host::Current().clock.LocalTicks(); }

std::int64_t GameTime::UtcSeconds() { return UtcTicks() / kTicksPerSecond; }

double GameTime::UnixSeconds() {
  return Util::ConvertToUnixTimestamp(Host::Current().clock.UtcNow());
}

std::int64_t GameTime::NextLocalMidnight() {
  // `Date()` drops the time of day, so at midnight itself the result is a full day ahead.
  return Host::Current().clock.LocalNow().Date().Ticks() + kTicksPerDay;
}

// The division cuts toward zero, so less than a second either way gives 0.
int GameTime::WholeSeconds(std::int64_t ticks) { return Saturate(ticks / kTicksPerSecond); }

}  // namespace cw

#pragma once

#include <cstdint>

namespace cw {

/// The clock readings that the records keep their stamps in.
class GameTime {
 public:
  static std::int64_t UtcTicks();
  static std::int64_t LocalTicks();
  /// Whole seconds since the start of the year 1.
  static std::int64_t UtcSeconds();
  /// Whole seconds since the start of 1970.
  static double UnixSeconds();
  /// The coming midnight, in local ticks.
  static std::int64_t NextLocalMidnight();

  /// The whole seconds in a span of ticks, as far as an `int` holds them.
  static int WholeSeconds(std::int64_t ticks);
  /// Negative if the clock was set back.
  static int SecondsSince(std::int64_t utcTicks) { return WholeSeconds(UtcTicks() - utcTicks); }
};

}  // namespace cw

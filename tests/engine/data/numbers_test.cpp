/*
 * Pins down the arithmetic, narrowing, formatting and date rules of the number types with worked
 * values. Where bad input is reported as well as answered, a LogCapture counts the errors.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "engine/data/big_int.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "engine/data/truncate.h"
#include "support/test_host.h"

namespace cw {
namespace {

TEST(BigInt, DividesTowardZeroAndSurvivesAZeroDivisor) {
  EXPECT_EQ(BigInt(-7) / 2, -3);
  EXPECT_EQ(BigInt(-7) % 2, -1);
  EXPECT_EQ((BigInt::Pow(10, 30) * 3 + 1).ToString(), "3000000000000000000000000000001");
  // Must exist before the division, to catch the one error that dividing by zero logs beside its
  // result of 0.
  LogCapture log;
  EXPECT_EQ(BigInt(5) / 0, 0);
  EXPECT_EQ(log.errors.size(), 1);
}

TEST(BigInt, ParsesOnlyDecimalIntegers) {
  // Spaces around the number and leading zeros are accepted; a space inside it, a fraction, an
  // exponent or a hex prefix is not.
  EXPECT_EQ(BigInt::Parse(" -012 "), BigInt(-12));
  for (const char* text : {"", "-", "1 2", "1.5", "0x10", "1e3"}) {
    EXPECT_FALSE(BigInt::Parse(text)) << text;
  }
}

TEST(Narrowing, IsDefinedForEveryValue) {
  // A number past the range becomes the nearest end of it, as a plain cast would not promise.
  EXPECT_EQ(BigInt::Pow(10, 30).ToInt(), INT_MAX);
  EXPECT_EQ((-BigInt::Pow(10, 30)).ToInt64(), INT64_MIN);
  EXPECT_EQ(BigInt::Pow(10, 400).ToDouble(), INFINITY);
  EXPECT_EQ(Truncate(-1.9f), -1);
  EXPECT_EQ(Truncate(3e9f), INT_MAX);
  EXPECT_EQ(Truncate(INFINITY), INT_MIN);
  EXPECT_EQ(Truncate(NAN), 0);
}

TEST(Format, WritesNumbersInEveryStyle) {
  // Halves round away from zero, so 0.25 gives 0.3. Rounding goes by the short decimal form:
  // 2.675f is stored slightly below 2.675 and still gives 2.68. A negative number that rounds to
  // zero loses its sign, and D3 counts digits without the sign, so -1 gives -001.
  const struct {
    FormatArg value;
    const char* style;
    const char* text;
  } cases[] = {
      {-1, "D3", "-001"},
      {0, "d2", "00"},
      {120, "d2", "120"},
      {7, "00", "07"},
      {-1234567, "n0", "-1,234,567"},
      {100, "N0", "100"},
      {255, "X4", "00FF"},
      {BigInt::Pow(10, 21), "#,##0", "1,000,000,000,000,000,000,000"},
      {2.0f, "", "2"},
      {0.1f, "", "0.1"},
      {0.f, "", "0"},
      {1 / 3.f, "", "0.3333333"},
      {1200.f, "", "1200"},
      {0.0001f, "", "0.0001"},
      {1e-5f, "", "1E-05"},
      {1.5e7f, "", "1.5E+07"},
      {2.675f, "F2", "2.68"},
      {0.25f, "F1", "0.3"},
      {9.96f, "F1", "10.0"},
      {0.5f, "F0", "1"},
      {0.006f, "F2", "0.01"},
      {-0.004f, "F2", "0.00"},
      {0.0004f, "F2", "0.00"},
      {1.5f, "0.##", "1.5"},
      {3.f, "0.##", "3"},
      {0.256f, "P0", "26%"},
      {INFINITY, "F1", "Infinity"},
  };
  for (const auto& [value, style, text] : cases)
    EXPECT_EQ(FormatValue(value, style), text) << style;
}

TEST(Format, FillsPlaceholdersInAnyOrderAndLeavesBadOnes) {
  // Doubled braces stand for one brace, so 5 comes out as {05}. A positive width pads on the left
  // and a negative one on the right.
  EXPECT_EQ(Format("{1}{{{0:00}}}{1,3}|{0,-2}|", 5, "x"), "x{05}  x|5 |");
  EXPECT_EQ(Format("{0:yyyy/MM/dd HH:mm}", DateTime(2025, 3, 5, 7, 9)), "2025/03/05 07:09");
  LogCapture log;
  // With a single argument, {1}, {x} and the unclosed brace stay as written, and two errors are
  // logged in all.
  EXPECT_EQ(Format("{0} {1} {x} {", 1), "1 {1} {x} {");
  EXPECT_EQ(log.errors.size(), 2);
}

TEST(DateTime, CountsTicksFromTheYearOne) {
  // A tick is 100 nanoseconds: 719,162 days of 864,000,000,000 ticks each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  const DateTime leapDay = DateTime(2024, 2, 28, 23).AddHours(2);
  EXPECT_EQ(leapDay.ToString(), "2024-02-29 01:00:00");
  // Days count from Sunday as 0, so this Thursday is 4.
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
  // A sum past the last date stops there and does not overflow.
  EXPECT_EQ(leapDay.AddSeconds(1e300).ToString(), "9999-12-31 23:59:59");
}

TEST(DateTime, ParsesRealDatesOnly) {
  EXPECT_EQ(DateTime::Parse("2025-03-05T12:00:07Z"), DateTime(2025, 3, 5, 12, 0, 7));
  EXPECT_EQ(DateTime::Parse("2025/03/05"), DateTime(2025, 3, 5));
  // 2025 has no 29 February, a date needs its day, and hours end at 23.
  for (const char* text : {"", "noon", "2025-03", "2025-02-29", "2025-03-05T24:00"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

}  // namespace
}  // namespace cw

/*
 * Checks the functions that turn numbers, durations, times, ids, colours and encoded data into
 * text or back. Each test feeds in fixed values and compares the exact result, trailing spaces
 * included. Tests that depend on the language, the clock, the current game or a stored user id set
 * up a TestHost, and those for bad input capture the logged errors.
 */
#include <gmock/gmock.h>

#include "core/color_string.h"
#include "core/const_string.h"
#include "core/data_index.h"
#include "core/dev_helper.h"
#include "core/framework_utils.h"
#include "core/game_type.h"
#include "core/text_util.h"
#include "core/time_util.h"
#include "core/util.h"
#include "engine/data/localization.h"
#include "support/test_host.h"

namespace cw {
namespace {

using namespace TimeUtil;

TEST(ShortNumbers, AreCutToThreeDigitsAndAUnit) {
  const auto power = [](unsigned exponent) { return BigInt::Pow(10, exponent); };
  // Digits are cut, not rounded: 1999 is 1.99A. Each unit is a step of 1000, so Z is step 26
  // (10^78), AA step 27 and BA step 53 (10^159). The step after YZ is written A0A. A negative
  // number is written in full with separators.
  const std::pair<BigInt, const char*> cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.00A"},
      {1999, "1.99A"},
      {12'345, "12.3A"},
      {999'999, "999A"},
      {1'000'000, "1.00B"},
      {-12'345, "-12,345"},
      {power(78), "1.00Z"},
      {power(81) * 123, "123AA"},
      {power(159), "1.00BA"},
      {power(2028), "1.00YZ"},
      {power(2031), "1.00A0A"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(Util::ConvertNumberToShort(value), text);
}

TEST(Durations, ShowAtMostTwoUnitsInTheCurrentLanguage) {
  TestHost host;
  const std::pair<int, const char*> cases[] = {{0, "0s"},       {60, "1m"},      {61, "1m 1s"},
                                               {3601, "1h"},    {3661, "1h 1m"}, {86460, "1d"},
                                               {90061, "1d 1h"}};
  // The second unit is the one directly below the first and is left out when it is 0. So 3601, an
  // hour and a second, shows just "1h".
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GetTimeStringFromIntSec(seconds), text);
  EXPECT_EQ(GetTimeStringFromIntSec(90000, /*bigTimeOnly=*/true), "1d");
  // 59 minutes and 1 second without the seconds is rounded up to 60 minutes, which shows as an
  // hour.
  EXPECT_EQ(GetTimeStringFromIntSec(3541, false, /*skipSec=*/true), "1h");

  Localization::Current().SetLanguage("zh");
  EXPECT_EQ(GetTimeStringFromIntSec(61), "1分 1秒");
}

TEST(Durations, FixedForms) {
  EXPECT_EQ(GetTimeTopStringFromIntSec(0), "00D 00H ");
  EXPECT_EQ(GetTimeTopStringFromIntSec(3725, 1), "01H 02M ");
  EXPECT_EQ(GetTimeTopStringFromIntSec(9), "09S ");
  EXPECT_EQ(GetTimeHMSStringFromIntSec(45, false), "45S");
  EXPECT_EQ(GetTimeHMSStringFromIntSec(125, false), "02M ");
  // Hours do not turn into days: 90001 seconds are 25 hours and 1 second.
  EXPECT_EQ(GetTimeHMSStringFromIntSec(90001, true), "25H 00M 01S");
  EXPECT_EQ(GetMinSecTimeStringFromIntSec(5998), "99:58");
  // 120 minutes do not fit into two digits, so the text stops at 99:59.
  EXPECT_EQ(GetMinSecTimeStringFromIntSec(7200), "99:59");
  // Half a minute is rounded up, so a remaining time does not show as 00:00.
  EXPECT_EQ(GetHourMinTimeStringFromIntSec(30), "00:01");
  EXPECT_EQ(GetRawTimeStringFromIntSec(90061), "25:01:01");
  EXPECT_EQ(GetStrTimeFromSpan(TimeSpan::FromSeconds(7500)), "02h05m");
}

TEST(Durations, ReadingSkipsWhatItCannotParse) {
  LogCapture log;
  // 86,400 + 7,200 + 1,800 = 95,400; the double space does no harm.
  EXPECT_EQ(GetSecFromString("1d 2h  30m"), 95'400);
  // A bare number is seconds, and parts need a space between them: "1h30m" yields its hour alone.
  // With "soon" counted as 0 this gives 10 + 3600.
  EXPECT_EQ(GetSecFromString("10 1h30m soon"), 3610);
  EXPECT_EQ(GetDayOfWeek("SUN"), DayOfWeek::Sunday);
  // The short name in capitals is known; other spellings are logged and give Friday.
  EXPECT_EQ(GetDayOfWeek("sunday"), DayOfWeek::Friday);
  EXPECT_THAT(log.errors,
              testing::ElementsAre("cannot parse time soon", "unknown day of week type sunday"));
}

TEST(UnixTime, IsTheSameInEveryTimeZone) {
  TestHost host;
  host->clock.SetLocalOffset(TimeSpan(8 * kTicksPerHour));
  // The fraction is dropped, not rounded up to the next second.
  host->clock.Advance(0.9);
  EXPECT_EQ(Util::ConvertToUnixTimestamp(host->clock.UtcNow()), 1741176000);
  EXPECT_EQ(Util::ConvertToUnixTimestamp(host->clock.LocalNow(), /*local=*/true), 1741176000);
  // The timestamp is noon in UTC, so eight hours ahead it is 20:00.
  EXPECT_EQ(Util::ConvertFromUnixTimestamp(1741176000, /*local=*/true), DateTime(2025, 3, 5, 20));
}

TEST(ConstString, NamesFollowTheCurrentGame) {
  TestHost host;
  EXPECT_EQ(ConstString::GetIconString(DataIndex::FreeNutIdx), "Icon_Bolt");
  SetCurrentGameType(6);
  EXPECT_EQ(ConstString::GetIconString(DataIndex::FreeNutIdx), "Icon_Seed");
  // With nonGameType set, the icon of the base game is returned although game 6 is running.
  EXPECT_EQ(ConstString::GetIconString(DataIndex::FreeNutIdx, /*nonGameType=*/true), "Icon_Bolt");
  // Type 1 is shown as a factor, type 2 as a percentage taken off.
  EXPECT_EQ(ConstString::GetRelatedStatType(1, 1.5f), Localize("str_related_stat_1") + " x1.5");
  EXPECT_EQ(ConstString::GetRelatedStatType(2, 10), Localize("str_related_stat_2") + " -10%");
  EXPECT_TRUE(ConstString::IsIconAtlasShop(804));
  for (const int code : {101, 114, 201, 900}) EXPECT_FALSE(ConstString::IsIconAtlasShop(code));
}

TEST(ColorString, ReadsTagsAndFallsBackOnWhite) {
  LogCapture log;
  EXPECT_EQ(ColorString::ToColor("[FFB517]"), Color::FromBytes(255, 181, 23));
  // Eight digits carry the opacity last: 80 is 128.
  EXPECT_EQ(ColorString::ToColor("FFB51780"), Color::FromBytes(255, 181, 23, 128));
  for (const char* text : {"", "FFF", "GG0000"}) EXPECT_EQ(ColorString::ToColor(text), kWhite);
  // All three texts give white, but just the one of the wrong length is logged; the empty text and
  // the wrong digits stay silent.
  EXPECT_THAT(log.errors, testing::ElementsAre("ToColor error : FFF"));
}

TEST(TextConversions, HexBinaryCodePointsAndCsv) {
  // Eleven bits are filled up with zeros in front to two whole bytes, hence the leading 0.
  EXPECT_EQ(Util::BinaryStringToHexString("10111111111"), "05FF");
  EXPECT_EQ(Util::HexStringToBinaryString("aF"), "10101111");
  EXPECT_EQ(Util::HexToInt(Util::IntToHex(-2)), -2);
  EXPECT_EQ(Util::StringToCodePoints("a饼🎂"), U"a饼🎂");
  // The apostrophe keeps a spreadsheet from reading the text as a formula.
  EXPECT_EQ(DevHelper::ToCSVText("=1+1"), "'=1+1");
  // Single quotes are doubled and the whole is quoted, but the pair before b is already doubled
  // and stays as it is.
  EXPECT_EQ(DevHelper::ToCSVText(R"("a", ""b)"), R"("""a"", ""b")");
}

TEST(FrameworkUtils, KeepsTheUserIdAndReadsOnlyObjects) {
  TestHost host;
  const std::string id = FrameworkUtils::GetRandomUserId();
  EXPECT_THAT(id, testing::MatchesRegex("player[0-9a-f]{32}"));
  // The first call creates the id, and later calls must return the same one.
  EXPECT_EQ(FrameworkUtils::GetRandomUserId(), id);

  const Json value = Json::Object({{"id", id}});
  EXPECT_EQ(
      FrameworkUtils::JsonDeserializeWithBase64(FrameworkUtils::JsonSerializeWithBase64(value)),
      value);
  EXPECT_FALSE(FrameworkUtils::JsonDeserializeWithBase64("not Base64!"));
  // Valid JSON is not enough: an array is refused because an object is expected.
  EXPECT_FALSE(FrameworkUtils::JsonDeserialize("[]"));
}

}  // namespace
}  // namespace cw

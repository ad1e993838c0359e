/*
 * Takes Json through parsing, typed reading and writing with Dump. Most checks go the whole way
 * round, from text to value and back, so a loss on either side shows. Malformed text must be
 * refused with an error, and values that do not fit must give the caller's fallback.
 */
#include "engine/data/json.h"

#include <gmock/gmock.h>

#include "engine/data/big_int.h"

namespace cw {
namespace {

TEST(Json, RoundTripKeepsOrderAndEveryDigit) {
  const std::string text =
      R"({"z":638767728000000001,"a":[-5,0,1.50,null,true,"1\"2\n饼"],"gold":)" +
      std::string(400, '9') + R"(,"e":{},"last":-2e3})";
  // The three bytes in front are the UTF-8 byte order mark; it is skipped, and Dump does not write
  // it back.
  const auto json = Json::Parse("\xEF\xBB\xBF" + text);
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Dump(), text);
  EXPECT_EQ(Json::Parse(json->Dump(2)), json);
  EXPECT_EQ((*json)["z"].AsInt64(), 638767728000000001);
  // 400 nines are 10^400 - 1, past the range of a double, so the digits must be kept as they were
  // read.
  EXPECT_EQ((*json)["gold"].ToBigInt(), BigInt::Pow(10, 400) - 1);
}

TEST(Json, WritesRealsBrieflyAndWithAFraction) {
  // 0.1f must not show the digits it gains when widened to a double. A whole real keeps its ".0",
  // which tells it from the integer 3.
  EXPECT_EQ(Json::Array({0.0, 0.1f, 1741176000.0, 3}).Dump(), "[0.0,0.1,1741176000.0,3]");
  // JSON has no number for infinity, so what Dump writes must still parse and read back as
  // infinity.
  EXPECT_EQ(Json::Parse(Json(INFINITY).Dump())->AsFloat(), INFINITY);
}

TEST(Json, ReadsWhatFitsAndFallsBackOtherwise) {
  const Json json = *Json::Parse(R"({"text":"12","whole":10.0,"real":1.5,"big":3000000000})");
  EXPECT_EQ(json["text"].AsInt(), 12);
  EXPECT_EQ(json["whole"].AsInt(), 10);
  // 1.5 has a fraction and 3000000000 is past INT_MAX, 2147483647, so both give the fallback,
  // while "12" and 10.0 convert exactly.
  EXPECT_EQ(json["real"].AsInt(-1), -1);
  EXPECT_EQ(json["big"].AsInt(-1), -1);
  EXPECT_EQ(json["absent"]["deeper"].AsString("none"), "none");
}

TEST(Json, RefusesMalformedText) {
  // The 100,000 open brackets test depth: the parser must return an error, not run out of stack.
  for (const std::string& text : std::vector<std::string>{
           "", "{", "[1,]", "[01]", "[1 2]", "[-]", "[1-2]", "{} x", std::string(100'000, '[')}) {
    std::string error;
    EXPECT_FALSE(Json::Parse(text, &error)) << text.substr(0, 9);
    EXPECT_FALSE(error.empty());
  }
}

TEST(Json, BrokenUtf8StillWritesReadableText) {
  EXPECT_TRUE(Json::Parse(Json("cut \xE9\xA5").Dump()));
}

}  // namespace
}  // namespace cw

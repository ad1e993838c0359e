/*
 * Compares encodings, checksums and the cipher with known results, and checks that bad input gives
 * an empty result instead of wrong data.
 */
#include "engine/data/codec.h"

#include <gmock/gmock.h>

namespace cw {
namespace {

TEST(Codec, MatchesThePublishedVectors) {
  EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
  // Line breaks within the text are skipped.
  EXPECT_EQ(DecodeBase64("Zm9v\r\nYmE="), "fooba");
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926);
  EXPECT_EQ(EncodeHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_THAT(EncodeHex(Sha256("abc")), testing::StartsWith("ba7816bf8f01cfea414140de5dae2223"));
  // Bytes other than the plain characters are escaped one by one, so é becomes its two UTF-8
  // bytes.
  EXPECT_EQ(EncodeUrlComponent("a.b &=é"), "a.b%20%26%3D%C3%A9");

  const std::string key = "abcdefghijklmnopqrstuvwxyz";
  // Eight bytes are exactly one block, and the result has eight bytes too: no padding is added.
  EXPECT_EQ(EncryptBlowfish(key, "BLOWFISH"), DecodeHex("324ed0fef413a203"));
  EXPECT_EQ(DecryptBlowfish(key, *DecodeHex("324ed0fef413a203")), "BLOWFISH");
}

TEST(Codec, RefusesBadInput) {
  EXPECT_FALSE(DecodeBase64("Zm9v!"));
  // The fifth character carries only 6 bits, too few for a byte.
  EXPECT_FALSE(DecodeBase64("Zm9vY"));
  // Seven bytes are not a whole number of blocks of 8.
  EXPECT_FALSE(DecryptBlowfish("key", "seven b"));
  EXPECT_FALSE(DecryptBlowfish("", "8 bytes!"));
}

}  // namespace
}  // namespace cw

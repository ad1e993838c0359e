/*
 * Converts bytes to Base64, hex and percent-encoded text, and computes checksums, digests and
 * Blowfish blocks. zlib supplies the CRC and Nettle the rest. The two decoders share one template
 * and the two digests one helper, each driven by Nettle's own description of the algorithm, while
 * both cipher directions run through `RunBlowfish`. Input that cannot be decoded or ciphered gives
 * nullopt, and no state outlives a call.
 */
#include "engine/data/codec.h"

#include <nettle/base16.h>
#include <nettle/base64.h>
#include <nettle/blowfish.h>
#include <nettle/nettle-meta.h>
#include <zlib.h>

#include <cctype>
#include <vector>

#include "engine/data/text.h"

namespace cw {
namespace {

const std::uint8_t* Bytes(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* Buffer(std::string& text) { return reinterpret_cast<std::uint8_t*>(text.data()); }

// Decodes in one update and a final check. The final call refuses text that stops inside a group:
// hex "abc" has a digit left over and gives nullopt.
template <class Context>
std::optional<std::string> Decode(const nettle_armor& armor, std::string_view text) {
  Context context;
  armor.decode_init(&context);
  std::size_t size = armor.decode_length(text.size());
  std::string bytes(size, '\0');
  if (armor.decode_update(&context, &size, Buffer(bytes), text.size(), text.data()) == 0 ||
      armor.decode_final(&context) == 0) {
    return std::nullopt;
  }
  // `decode_length` was an upper bound; `size` now holds the count written, which is smaller when
  // the text had blanks or padding.
  bytes.resize(size);
  return bytes;
}

std::string Digest(const nettle_hash& hash, std::string_view bytes) {
  // The size of the state differs between algorithms and is known only from `hash`, hence a buffer
  // made at run time.
  std::vector<std::uint8_t> context(hash.context_size);
  std::string digest(hash.digest_size, '\0');
  hash.init(context.data());
  // An empty view may carry a null pointer, so it is not passed on; the digest of no bytes still
  // comes out.
  if (!bytes.empty()) hash.update(context.data(), bytes.size(), Bytes(bytes));
  hash.digest(context.data(), digest.size(), Buffer(digest));
  return digest;
}

// Works in place on its own copy of the bytes. `direction` is Nettle's encrypt or decrypt
// function, which have the same signature.
std::optional<std::string> RunBlowfish(decltype(blowfish_encrypt)* direction, std::string_view key,
                                       std::string bytes) {
  if (key.empty() || key.size() > BLOWFISH_MAX_KEY_SIZE) return std::nullopt;
  // Nettle asserts that it gets whole blocks. Empty input passes this test and comes back empty.
  if (bytes.size() % BLOWFISH_BLOCK_SIZE != 0) return std::nullopt;
  blowfish_ctx context;
  blowfish_set_key(&context, key.size(), Bytes(key));
  direction(&context, bytes.size(), Buffer(bytes), Bytes(bytes));
  return bytes;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  // Four characters for each group of three bytes, begun or full: 5 bytes take 8 characters,
  // padding included.
  std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
  base64_encode_raw(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  return Decode<base64_decode_ctx>(nettle_base64, text);
}

std::string EncodeHex(std::string_view bytes) {
  std::string text(BASE16_ENCODE_LENGTH(bytes.size()), '\0');
  base16_encode_update(text.data(), bytes.size(), Bytes(bytes));
  return text;
}

std::optional<std::string> DecodeHex(std::string_view text) {
  return Decode<base16_decode_ctx>(nettle_base16, text);
}

std::string EncodeUrlComponent(std::string_view text) {
  constexpr std::string_view kPlainMarks = "-._~";
  std::string encoded;
  for (const char letter : text) {
    const auto code = static_cast<unsigned char>(letter);
    // `isalnum` needs a non-negative code, and its answer above 0x7F depends on the locale. Bytes
    // of a multi-byte character are therefore encoded one by one: C3 A9 becomes "%C3%A9".
    if ((code < 0x80 && std::isalnum(code) != 0) || kPlainMarks.find(letter) != kPlainMarks.npos) {
      encoded += letter;
    } else {
      encoded += '%' + ToUpper(EncodeHex({&letter, 1}));
    }
  }
  return encoded;
}

std::uint32_t Crc32(std::string_view bytes) {
  // `crc32_z` takes a `size_t`, so the length is not cut to 32 bits as it could be with `crc32`.
  return static_cast<std::uint32_t>(crc32_z(0, Bytes(bytes), bytes.size()));
}

std::string Md5(std::string_view bytes) { return Digest(nettle_md5, bytes); }
std::string Sha256(std::string_view bytes) { return Digest(nettle_sha256, bytes); }

std::optional<std::string> EncryptBlowfish(std::string_view key, std::string_view bytes) {
  // 13 bytes grow to 16, while 16 stay 16 with no extra block. The original length is not
  // recorded, so a caller who needs it must keep it.
  std::string blocks(bytes);
  while (blocks.size() % BLOWFISH_BLOCK_SIZE != 0) blocks += '\0';
  return RunBlowfish(blowfish_encrypt, key, std::move(blocks));
}

std::optional<std::string> DecryptBlowfish(std::string_view key, std::string_view bytes) {
  return RunBlowfish(blowfish_decrypt, key, std::string(bytes));
}

}  // namespace cw

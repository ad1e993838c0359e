/*
 * Converts table text to and from its enciphered Base64 form, stopping with a reason at the first
 * step that fails.
 */
#include "tables/source/blowfish.h"

#include "engine/data/codec.h"

namespace cw {
namespace {

std::nullopt_t Fail(std::string* error, std::string_view why) {
  if (error != nullptr) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<std::string> Blowfish::Decipher(std::string_view text, std::string* error) const {
  const auto bytes = DecodeBase64(text);
  if (!bytes) return Fail(error, "it is not Base64");
  if (bytes->size() % kBlockBytes != 0) return Fail(error, "Invalid Length");
  auto plain = DecryptBlowfish(key, *bytes);
  if (!plain) return Fail(error, "the key is not usable");
  // For text of zero bytes only, the search gives npos, and npos + 1 wraps to 0, so everything is
  // erased.
  plain->erase(plain->find_last_not_of('\0') + 1);
  return plain;
}

std::optional<std::string> Blowfish::Encipher(std::string_view text, std::string* error) const {
  if (text.size() % kBlockBytes != 0) return Fail(error, "Invalid Length");
  const auto blocks = EncryptBlowfish(key, text);
  if (!blocks) return Fail(error, "the key is not usable");
  return EncodeBase64(*blocks);
}

}  // namespace cw

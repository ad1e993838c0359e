#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Encodings, checksums and ciphers. Bytes travel in `std::string`.

namespace cw {

std::string EncodeBase64(std::string_view bytes);
/// Blanks and line ends are skipped.
std::optional<std::string> DecodeBase64(std::string_view text);

/// Lower case.
std::string EncodeHex(std::string_view bytes);
std::optional<std::string> DecodeHex(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~".
std::string EncodeUrlComponent(std::string_view text);

std::uint32_t Crc32(std::string_view bytes);
/// The digests are raw bytes; see `EncodeHex`.
std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

/// Blowfish in ECB mode, with a key of 1 to 56 bytes. The last block is filled with zero bytes.
std::optional<std::string> EncryptBlowfish(std::string_view key, std::string_view bytes);
/// Needs whole blocks of 8 bytes, and leaves the filling in place.
std::optional<std::string> DecryptBlowfish(std::string_view key, std::string_view bytes);

}  // namespace cw

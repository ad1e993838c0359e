#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace cw {

/// The cipher of the table resources: Blowfish blocks under a text key, carried as Base64.
class Blowfish {
 public:
  static constexpr std::size_t kBlockBytes = 8;

  explicit Blowfish(std::string key) : key(std::move(key)) {}

  /// Base64 of whole blocks in, the text out with the zero bytes that fill its last block removed.
  /// Nothing when the text is not Base64, is not whole blocks ("Invalid Length") or the key is
  /// unusable; `error`, when given, then says which.
  std::optional<std::string> Decipher(std::string_view text, std::string* error = nullptr) const;
  /// The form a table resource is written in. The text must be whole blocks, as in `Decipher`.
  std::optional<std::string> Encipher(std::string_view text, std::string* error = nullptr) const;

 private:
  std::string key;
};

}  // namespace cw

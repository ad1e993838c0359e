/*
 * Wraps a GMP integer in a class that copies, moves and compares like a built-in number. The
 * constructors initialise the GMP number and the destructor clears it, so the object is its sole
 * owner. Built-in integers convert implicitly, which lets `number * 2` and `number < 0` use the
 * same operators. The compound operators do the work; the binary ones take their left side by
 * value, change it and return it. Output through fmt goes by way of the decimal text.
 */
#pragma once

#include <fmt/format.h>
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace cw {

/// An integer of any size, with the value semantics of a built-in one.
class BigInt {
 public:
  BigInt() { mpz_init(value); }
  template <std::integral T>
  BigInt(T number) {
    // Unsigned types need a call of their own: the largest `std::uint64_t` would arrive as -1
    // through the signed one.
    if constexpr (std::is_signed_v<T>) {
      mpz_init_set_si(value, number);
    } else {
      mpz_init_set_ui(value, number);
    }
  }
  BigInt(const BigInt& other) { mpz_init_set(value, other.value); }
  // Starting from 0 before the swap leaves `other` with a valid number that its destructor can
  // clear.
  BigInt(BigInt&& other) noexcept : BigInt() { mpz_swap(value, other.value); }
  BigInt& operator=(const BigInt& other);
  BigInt& operator=(BigInt&& other) noexcept;
  ~BigInt() { mpz_clear(value); }

  /// Reads decimal digits with an optional sign and surrounding blanks.
  static std::optional<BigInt> Parse(std::string_view text);
  static BigInt Pow(const BigInt& base, unsigned exponent);

  std::string ToString() const;
  /// Both saturate at the ends of their range.
  int ToInt() const;
  std::int64_t ToInt64() const;
  double ToDouble() const;
  float ToFloat() const { return static_cast<float>(ToDouble()); }

  int Sign() const { return mpz_sgn(value); }
  bool IsZero() const { return Sign() == 0; }
  BigInt Abs() const { return Sign() < 0 ? -*this : *this; }

  BigInt operator-() const;
  BigInt& operator+=(const BigInt& other);
  BigInt& operator-=(const BigInt& other);
  BigInt& operator*=(const BigInt& other);
  /// Truncates toward zero. Dividing by zero logs an error and gives 0, as does `%`.
  BigInt& operator/=(const BigInt& other);
  BigInt& operator%=(const BigInt& other);
  BigInt& operator++() { return *this += 1; }
  BigInt& operator--() { return *this -= 1; }

  // `a += b` is an lvalue, which a plain return would copy; the move hands over the digits of the
  // parameter instead.
  friend BigInt operator+(BigInt a, const BigInt& b) { return std::move(a += b); }
  friend BigInt operator-(BigInt a, const BigInt& b) { return std::move(a -= b); }
  friend BigInt operator*(BigInt a, const BigInt& b) { return std::move(a *= b); }
  friend BigInt operator/(BigInt a, const BigInt& b) { return std::move(a /= b); }
  friend BigInt operator%(BigInt a, const BigInt& b) { return std::move(a %= b); }
  friend bool operator==(const BigInt& a, const BigInt& b) { return std::is_eq(a <=> b); }
  friend std::strong_ordering operator<=>(const BigInt& a, const BigInt& b) {
    // `mpz_cmp` promises only the sign of its result, not -1 or 1, so comparing it with 0 makes
    // the ordering.
    return mpz_cmp(a.value, b.value) <=> 0;
  }

 private:
  mpz_t value;
};

std::ostream& operator<<(std::ostream& out, const BigInt& number);

}  // namespace cw

// Inherits the format options of text, not of numbers: "{:>8}" sets 42 at the right of eight
// columns, while "{:x}" is refused.
template <>
struct fmt::formatter<cw::BigInt> : fmt::formatter<std::string_view> {
  auto format(const cw::BigInt& number, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(number.ToString(), context);
  }
};

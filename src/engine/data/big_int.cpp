/*
 * Carries out the arithmetic, parsing and conversions of `BigInt` on the GMP number held by each
 * object. The compound operators change that number in place, and the binary operators of the
 * class are built on them. Text comes in through `Parse` and goes out through `ToString`, which
 * stream output uses as well. Conversions to built-in integers clamp to the nearest end instead of
 * wrapping.
 */
#include "engine/data/big_int.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>

#include "engine/base/log.h"
#include "engine/data/text.h"

namespace cw {
namespace {

constexpr int kDecimal = 10;

bool CanDivideBy(const BigInt& divisor) {
  if (divisor.IsZero()) LogError("big integer divided by zero");
  return !divisor.IsZero();
}

}  // namespace

BigInt& BigInt::operator=(const BigInt& other) {
  mpz_set(value, other.value);
  return *this;
}

BigInt& BigInt::operator=(BigInt&& other) noexcept {
  // The old number passes to `other`, whose destructor frees it, so nothing is allocated or copied
  // here.
  mpz_swap(value, other.value);
  return *this;
}

std::optional<BigInt> BigInt::Parse(std::string_view text) {
  text = Trim(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  // `mpz_set_str` ignores white space between digits, so without this check "1 2" would be read as
  // 12.
  if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
  BigInt number;
  mpz_set_str(number.value, std::string(text).c_str(), kDecimal);
  return negative ? -number : number;
}

BigInt BigInt::Pow(const BigInt& base, unsigned exponent) {
  BigInt result;
  mpz_pow_ui(result.value, base.value, exponent);
  return result;
}

std::string BigInt::ToString() const {
  // `mpz_sizeinbase` leaves out the sign and may be one digit too high. The 2 makes room for a '-'
  // and the closing zero, and the resize below cuts off what was not used.
  std::string text(mpz_sizeinbase(value, kDecimal) + 2, '\0');
  mpz_get_str(text.data(), kDecimal, value);
  text.resize(std::strlen(text.c_str()));
  return text;
}

int BigInt::ToInt() const {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(ToInt64(), Limits::min(), Limits::max()));
}

std::int64_t BigInt::ToInt64() const {
  using Limits = std::numeric_limits<std::int64_t>;
  // `mpz_get_si` drops the high bits of a number that does not fit, so the fit must be tested
  // first.
  if (mpz_fits_slong_p(value) != 0) return mpz_get_si(value);
  return Sign() < 0 ? Limits::min() : Limits::max();
}

double BigInt::ToDouble() const {
  long exponent = 0;
  // Splitting off the power of two lets `scalbln` give an infinity of the right sign when the
  // number is too large for a double.
  const double fraction = mpz_get_d_2exp(&exponent, value);
  return std::scalbln(fraction, exponent);
}

BigInt BigInt::operator-() const {
  BigInt result;
  mpz_neg(result.value, value);
  return result;
}

BigInt& BigInt::operator+=(const BigInt& other) {
  mpz_add(value, value, other.value);
  return *this;
}

BigInt& BigInt::operator-=(const BigInt& other) {
  mpz_sub(value, value, other.value);
  return *this;
}

BigInt& BigInt::operator*=(const BigInt& other) {
  mpz_mul(value, value, other.value);
  return *this;
}

BigInt& BigInt::operator/=(const BigInt& other) {
  // GMP raises a fatal arithmetic error on a zero divisor, so the check has to come before the
  // call.
  if (!CanDivideBy(other)) return *this = 0;
  mpz_tdiv_q(value, value, other.value);
  return *this;
}

BigInt& BigInt::operator%=(const BigInt& other) {
  if (!CanDivideBy(other)) return *this = 0;
  // The remainder takes the sign of the dividend: -7 / 2 gives -3, and -7 % 2 gives -1.
  mpz_tdiv_r(value, value, other.value);
  return *this;
}

std::ostream& operator<<(std::ostream& out, const BigInt& number) {
  return out << number.ToString();
}

}  // namespace cw

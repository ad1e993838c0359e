#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cw {

class BigInt;

/// A JSON value. Members keep their order, and numbers keep their text, so none loses a digit.
///
/// Reading never fails: an absent member is null, and a value of the wrong kind gives the fallback.
class Json {
 public:
  enum class Kind { Null, Bool, Number, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(std::nullptr_t) : Json() {}
  Json(bool flag);
  template <std::integral T>
  Json(T number) : Json(Kind::Number, std::to_string(number)) {}
  /// Written as briefly as possible, but always with a fraction or exponent: "0.0", "0.1".
  Json(float number);
  Json(double number);
  /// A bare number, however long.
  Json(const BigInt& number);
  Json(std::string text) : Json(Kind::String, std::move(text)) {}
  Json(std::string_view text) : Json(std::string(text)) {}
  Json(const char* text) : Json(std::string(text)) {}

  Json(const Json& other);
  Json(Json&& other) noexcept;
  Json& operator=(Json other) noexcept;
  ~Json();

  static Json Array(std::vector<Json> items = {});
  static Json Object(std::initializer_list<Member> members = {});

  /// Skips a leading byte order mark. On failure, `error` (if given) says what is wrong and where.
  static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
  /// Compact, unless `indent` gives the spaces for each level.
  std::string Dump(int indent = 0) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsBool() const { return kind == Kind::Bool; }
  bool IsNumber() const { return kind == Kind::Number; }
  bool IsString() const { return kind == Kind::String; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  /// These also read a string that spells the value ("12", "true"). They give nothing for a number
  /// out of range, and the integer ones nothing for a number with a fraction.
  std::optional<bool> ToBool() const;
  std::optional<int> ToInt() const;
  std::optional<std::int64_t> ToInt64() const;
  std::optional<float> ToFloat() const;
  std::optional<double> ToDouble() const;
  std::optional<BigInt> ToBigInt() const;

  bool AsBool(bool fallback = false) const { return ToBool().value_or(fallback); }
  int AsInt(int fallback = 0) const { return ToInt().value_or(fallback); }
  std::int64_t AsInt64(std::int64_t fallback = 0) const { return ToInt64().value_or(fallback); }
  float AsFloat(float fallback = 0) const { return ToFloat().value_or(fallback); }
  double AsDouble(double fallback = 0) const { return ToDouble().value_or(fallback); }
  /// A string's content, or a number or flag as it is written.
  std::string AsString(std::string_view fallback = {}) const;

  /// Empty unless this is an array.
  const std::vector<Json>& Items() const { return items; }
  /// Makes this an array if it is none.
  Json& Add(Json item);

  /// Empty unless this is an object.
  const std::vector<Member>& Members() const { return members; }
  const Json* Find(std::string_view name) const;
  bool Has(std::string_view name) const { return Find(name) != nullptr; }
  const Json& operator[](std::string_view name) const;
  /// Replaces or appends a member, and returns the stored value. Makes this an object if it is
  /// none.
  Json& Set(std::string_view name, Json value);
  bool Remove(std::string_view name);

  std::size_t Size() const { return items.size() + members.size(); }
  bool operator==(const Json& other) const;

 private:
  class Reader;
  class Writer;

  Json(Kind kind, std::string text);

  Kind kind = Kind::Null;
  std::string text;
  std::vector<Json> items;
  std::vector<Member> members;
};

std::ostream& operator<<(std::ostream& out, const Json& json);

}  // namespace cw

/*
 * Turns JSON text into a tree of values and back, and keeps each number as it was spelled. `Parse`
 * hands the text to a `Reader`, which blanks out the integers, lets the nlohmann parser check the
 * rest and builds the tree from its callbacks, putting the original spelling of each number back
 * in. `Dump` runs a `Writer` over the tree and copies that spelling out again. A scalar is held as
 * text and converted only when a caller asks for a type. Members sit in a vector in their order,
 * so finding one is a linear search.
 */
#include "engine/data/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/data/big_int.h"
#include "engine/data/text.h"

namespace cw {
namespace {

/// Values are copied and destroyed recursively, so hostile nesting could overflow the stack.
constexpr std::size_t kMaxDepth = 128;
constexpr std::string_view kNumberLetters = "0123456789+-.eE";

/// JSON has no infinities or NaN; they travel as strings, which `ToDouble` reads back.
template <class Real>
std::pair<Json::Kind, std::string> Spell(Real number) {
  if (std::isnan(number)) return {Json::Kind::String, "NaN"};
  if (std::isinf(number)) return {Json::Kind::String, number < 0 ? "-Infinity" : "Infinity"};
  std::string text = fmt::format("{}", number);
  // A whole number may come out of fmt without a point. "2" becomes "2.0", so it does not read
  // back as an integer, while "1e+20" stays.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return {Json::Kind::Number, text};
}

/// "12" for "12.00"; any other text as it is.
std::string_view WithoutZeroFraction(std::string_view text) {
  // In "100" the search stops at the 1 and in "12.50" at the 5, so both stay whole. Only a point
  // directly before the zeros is cut off.
  const auto last = text.find_last_not_of('0');
  return last != std::string_view::npos && text[last] == '.' ? text.substr(0, last) : text;
}

/// The parser refuses a number beyond the range of a double, but an amount may be that long. So
/// every bare number is lifted out of the text, and a zero of the same length is left in its place.
class LiftedNumbers {
 public:
  // The tokens are views into `source`, which must outlive this object.
  explicit LiftedNumbers(std::string_view source) : rest(source) {
    bool inString = false;
    for (std::size_t at = 0; at < source.size(); ++at) {
      if (source[at] == '"') {
        inString = !inString;
      } else if (inString) {
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (source[at] == '\\') ++at;
      } else if (IsDigit(source[at]) || source[at] == '-') {
        const auto token = source.substr(at, source.find_first_not_of(kNumberLetters, at) - at);
        numbers.push_back(token);
        // Only integers are blanked: "-12" becomes "0" and two blanks, which keeps the positions
        // in error messages right. "007", "1.5" and "-" stay for the parser to judge.
        if (IsInteger(token)) rest.replace(at, token.size(), token.size(), ' ')[at] = '0';
        at += token.size() - 1;
      }
    }
  }

  const std::string& Rest() const { return rest; }
  // The n-th number the parser reports gets the n-th token, so each number callback must take
  // exactly one.
  std::string TakeNext() { return std::string(next < numbers.size() ? numbers[next++] : "0"); }

 private:
  static bool IsInteger(std::string_view token) {
    if (token.starts_with('-')) token.remove_prefix(1);
    return !token.empty() && token.front() != '0' && std::ranges::all_of(token, IsDigit);
  }

  std::string rest;
  std::vector<std::string_view> numbers;
  std::size_t next = 0;
};

}  // namespace

class Json::Reader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Reader(std::string_view source) : numbers(source) {}

  bool Read() { return nlohmann::json::sax_parse(numbers.Rest(), this); }

  bool null() override { return Put(nullptr); }
  bool boolean(bool flag) override { return Put(flag); }
  // The value passed in may be the zero left in place of an integer, so the number callbacks
  // ignore it and take the lifted text.
  bool number_integer(number_integer_t) override { return PutNumber(); }
  bool number_unsigned(number_unsigned_t) override { return PutNumber(); }
  bool number_float(number_float_t, const string_t&) override { return PutNumber(); }
  bool string(string_t& text) override { return Put(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Object()); }
  bool start_array(std::size_t) override { return Open(Array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  bool key(string_t& text) override {
    name = std::move(text);
    return true;
  }
  bool parse_error(std::size_t, const std::string&,
                   const nlohmann::json::exception& failure) override {
    const std::string_view message = failure.what();
    // Drops the bracketed tag that nlohmann puts before its messages. Without a blank, `npos + 1`
    // wraps to 0 and the message stays whole.
    error = message.substr(message.find(' ') + 1);
    return false;
  }

  Json root;
  std::string error;

 private:
  // Puts a value into the innermost open container, or makes it the root. The pointers in `open`
  // stay valid because only the innermost container grows, and none of its children is open at
  // that time.
  Json& Store(Json value) {
    if (open.empty()) return root = std::move(value);
    Json& parent = *open.back();
    return parent.IsArray() ? parent.Add(std::move(value)) : parent.Set(name, std::move(value));
  }
  bool Put(Json value) {
    Store(std::move(value));
    return true;
  }
  bool PutNumber() { return Put(Json(Kind::Number, numbers.TakeNext())); }
  bool Open(Json container) {
    // 128 containers may be open at once; the next one ends the parse.
    if (open.size() == kMaxDepth) {
      error = "nested too deeply";
      return false;
    }
    // The container is stored while still empty, before its content arrives. That frees `name` for
    // the keys inside it, and the pointer refers to the final place rather than to a temporary.
    open.push_back(&Store(std::move(container)));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  LiftedNumbers numbers;
  std::vector<Json*> open;
  std::string name;
};

class Json::Writer {
 public:
  explicit Writer(int indent) : indent(indent) {}

  void Write(const Json& value) {
    switch (value.kind) {
      case Kind::Null:
        out += "null";
        break;
      case Kind::Bool:
      case Kind::Number:
        out += value.text;
        break;
      case Kind::String:
        WriteString(value.text);
        break;
      case Kind::Array:
        WriteList('[', value.items, ']');
        break;
      case Kind::Object:
        WriteList('{', value.members, '}');
        break;
    }
  }

  std::string out;

 private:
  void Write(const Member& member) {
    WriteString(member.first);
    out += indent > 0 ? ": " : ":";
    Write(member.second);
  }

  /// Broken UTF-8 is replaced, so that whatever is written can be read again.
  void WriteString(const std::string& text) {
    const auto isPlain = [](unsigned char c) {
      return c >= ' ' && c <= '~' && c != '"' && c != '\\';
    };
    if (std::ranges::all_of(text, isPlain)) {
      out.append(1, '"').append(text).append(1, '"');
    } else {
      // The `false` keeps letters beyond ASCII as UTF-8 instead of escaping them.
      out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
  }

  template <class Entry>
  void WriteList(char opening, const std::vector<Entry>& entries, char closing) {
    out += opening;
    ++depth;
    for (const Entry& entry : entries) {
      // The first entry is recognised by its address; all others get a comma before them.
      if (&entry != entries.data()) out += ',';
      BreakLine();
      Write(entry);
    }
    // The depth drops first, so that the closing bracket lines up with the line that opened the
    // list. An empty list stays "[]" at any indent.
    --depth;
    if (!entries.empty()) BreakLine();
    out += closing;
  }

  void BreakLine() {
    if (indent <= 0) return;
    out.append(1, '\n').append(static_cast<std::size_t>(depth) * static_cast<std::size_t>(indent),
                               ' ');
  }

  int indent;
  int depth = 0;
};

Json::Json() = default;
Json::Json(Kind kind, std::string text) : kind(kind), text(std::move(text)) {}
Json::Json(bool flag) : Json(Kind::Bool, flag ? "true" : "false") {}
Json::Json(float number) { std::tie(kind, text) = Spell(number); }
Json::Json(double number) { std::tie(kind, text) = Spell(number); }
Json::Json(const BigInt& number) : Json(Kind::Number, number.ToString()) {}
Json::Json(const Json& other) = default;
// Being `noexcept` lets a growing vector move its values; otherwise it would copy whole subtrees.
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// The argument is complete before the old content goes, so a value can be replaced by one of its
// own parts.
Json& Json::operator=(Json other) noexcept {
  kind = other.kind;
  text = std::move(other.text);
  items = std::move(other.items);
  members = std::move(other.members);
  return *this;
}

Json Json::Array(std::vector<Json> items) {
  Json array(Kind::Array, {});
  array.items = std::move(items);
  return array;
}

Json Json::Object(std::initializer_list<Member> members) {
  Json object(Kind::Object, {});
  // Of a repeated name, the last value stays, at the place of the first.
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
  Reader reader(WithoutByteOrderMark(text));
  if (reader.Read()) return std::move(reader.root);
  if (error != nullptr) *error = std::move(reader.error);
  return std::nullopt;
}

std::string Json::Dump(int indent) const {
  Writer writer(indent);
  writer.Write(*this);
  return std::move(writer.out);
}

// Null, arrays and objects have an empty `text`, which parses as no flag, so the kind needs no
// check.
std::optional<bool> Json::ToBool() const { return ParseBool(text); }
// "12.00" gives 12, but "12.5" and "1e3" give nothing, since the integer parse must use up the
// whole text.
std::optional<int> Json::ToInt() const { return ParseNumber<int>(WithoutZeroFraction(text)); }
std::optional<float> Json::ToFloat() const { return ParseNumber<float>(text); }
std::optional<double> Json::ToDouble() const { return ParseNumber<double>(text); }
std::optional<BigInt> Json::ToBigInt() const { return BigInt::Parse(WithoutZeroFraction(text)); }

std::optional<std::int64_t> Json::ToInt64() const {
  return ParseNumber<std::int64_t>(WithoutZeroFraction(text));
}

std::string Json::AsString(std::string_view fallback) const {
  return IsString() || IsNumber() || IsBool() ? text : std::string(fallback);
}

Json& Json::Add(Json item) {
  // Content of another kind is dropped here. The returned reference lasts only until the array
  // grows again.
  if (!IsArray()) *this = Array();
  return items.emplace_back(std::move(item));
}

const Json* Json::Find(std::string_view name) const {
  const auto found = std::ranges::find(members, name, &Member::first);
  return found == members.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null stands for absent members, so `json["a"]["b"]` works even when "a" is missing.
  static const Json kAbsent;
  const Json* found = Find(name);
  return found != nullptr ? *found : kAbsent;
}

Json& Json::Set(std::string_view name, Json value) {
  if (!IsObject()) *this = Object();
  const auto found = std::ranges::find(members, name, &Member::first);
  if (found != members.end()) return found->second = std::move(value);
  return members.emplace_back(name, std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
  return std::erase_if(members, [name](const Member& member) { return member.first == name; }) > 0;
}

// Spelled out: clang 14 cannot default the comparison of a type that holds vectors of itself.
bool Json::operator==(const Json& other) const {
  // Numbers compare by spelling, so 1 and 1.0 differ, and so do objects with the same members in
  // another order.
  return kind == other.kind && text == other.text && items == other.items &&
         members == other.members;
}

std::ostream& operator<<(std::ostream& out, const Json& json) { return out << json.Dump(); }

}  // namespace cw

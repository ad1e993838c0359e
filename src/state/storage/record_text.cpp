/*
 * Converts a record to JSON text and back. `layout::Members` presents the members of a type to a
 * visitor, and the writer and the reader are two visitors with the same set of calls, so one
 * member list serves both directions. Both recurse through nested objects, lists and maps. Reading
 * carries on past a damaged member and names it; nested readers share one context that holds the
 * game type, the faults and the current stage row.
 */
#include "state/storage/record_text.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "state/storage/record_layout.h"

namespace cw {
namespace {

/// Far beyond any real count, yet low enough to count on from without overflow.
constexpr int kMaxCount = 1'000'000'000;

/// Collects the members of one object.
class Writer {
 public:
  // Picks the form by type: plain values as they are, ranges as arrays, and other classes as
  // objects filled by a `Writer` of their own.
  template <class T>
  static Json Write(const T& value) {
    // Strings are tested here because they also have `begin()` and would otherwise become arrays
    // of characters.
    if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
      return value;
    } else if constexpr (requires { value.begin(); }) {
      Json list = Json::Array();
      for (const auto& element : value) list.Add(Write(element));
      return list;
    } else {
      Writer writer;
      layout::Members(writer, value);
      return std::move(writer.object);
    }
  }
  // Being no template, this wins over the general `Write`. The reader takes the text form back.
  static Json Write(const BigInt& number) { return number.ToString(); }
  template <class T>
  static Json Write(const std::shared_ptr<T>& part) {
    // An empty pointer gives a bare `Json()` instead of being dereferenced.
    return part ? Write(*part) : Json();
  }
  template <class T>
  static Json Write(const OrderedMap<int, T>& map) {
    Json entries = Json::Object();
    // JSON member names are text, so the integer keys are converted here and parsed back by the
    // reader.
    for (const auto& [key, value] : map) entries.Set(std::to_string(key), Write(value));
    return entries;
  }

  template <class T>
  void operator()(std::string_view name, const T& field) {
    object.Set(name, Write(field));
  }
  template <class T>
  void operator()(std::string_view name, const T& field, bool omitDefault) {
    // The test is against `T{}`, not against what the owner's constructor sets. A member left out
    // keeps the constructor's value on reading, so `omitDefault` suits members that start out as
    // `T{}`.
    if (!omitDefault || !IsDefault(field)) (*this)(name, field);
  }
  void Count(std::string_view name, int field, bool omitDefault = false) {
    (*this)(name, field, omitDefault);
  }
  void CountAsText(std::string_view name, int field) { object.Set(name, std::to_string(field)); }
  // Goes one way only: the reader ignores these members, so editing one in the text changes
  // nothing.
  void Derived(std::string_view name, Json value) { object.Set(name, std::move(value)); }

 private:
  static bool IsDefault(const std::vector<int>& levels) {
    // A list with no positive level counts as default whatever its length, so {0, 0} is left out
    // just like an empty one.
    return std::ranges::none_of(levels, [](int level) { return level > 0; });
  }
  template <class T>
  static bool IsDefault(const T& field) {
    return field == T{};
  }

  Json object = Json::Object();
};

/// Takes the members of one object. Each `Read` says whether the value was sound.
class Reader {
 public:
  // One context serves a whole record; nested readers hold a reference to it, so faults and the
  // stage row reach all of them.
  struct Context {
    int gameType;
    std::vector<std::string>& faults;
    /// The stage being read, whose row the quests need.
    const StageInfo::Info* stageRow = nullptr;
  };

  Reader(const Json& object, Context& context) : object(object), context(context) {}

  template <class T>
  void operator()(std::string_view name, T& field, bool /*omitDefault*/ = false) {
    const Json& value = object[name];
    // Null leaves the field untouched and is no fault, which lets members be left out of the text.
    if (!value.IsNull() && !Read(value, field)) context.faults.emplace_back(name);
  }
  void Count(std::string_view name, int& field, bool /*omitDefault*/ = false) {
    (*this)(name, field);
    // Out of range means 0, not the nearest limit: both -5 and 2,000,000,000 become 0 and are
    // named.
    if (field >= 0 && field <= kMaxCount) return;
    field = 0;
    context.faults.emplace_back(name);
  }
  void CountAsText(std::string_view name, int& field) {
    BigInt number;
    (*this)(name, number);
    // Assigned in every case. If the member is null or damaged, the field gets the value of a
    // default `BigInt`, not the one it had.
    field = number.ToInt();
  }
  void Derived(std::string_view /*name*/, const Json& /*value*/) {}

 private:
  template <class T>
  static bool Take(std::optional<T> value, T& field) {
    // On failure the field keeps its earlier value, which is how defaults survive damaged text.
    if (value) field = std::move(*value);
    return value.has_value();
  }

  static bool Read(const Json& json, bool& field) { return Take(json.ToBool(), field); }
  static bool Read(const Json& json, int& field) { return Take(json.ToInt(), field); }
  /// Every 64-bit member is a time. Within the calendar, sums and differences cannot overflow.
  static bool Read(const Json& json, std::int64_t& field) {
    // The fallback of -1 lets the range test below reject unusable values together with negative
    // ones.
    const std::int64_t time = json.AsInt64(-1);
    if (time < 0 || time > DateTime::kMaxTicks) return false;
    field = time;
    return true;
  }
  template <std::floating_point Real>
  static bool Read(const Json& json, Real& field) {
    const double number = json.AsDouble(-1);
    // Written as a negated range so that NaN, for which every comparison is false, is rejected
    // too.
    if (!(number >= 0 && number <= static_cast<double>(DateTime::kMaxTicks))) return false;
    field = static_cast<Real>(number);
    return true;
  }
  static bool Read(const Json& json, std::string& field) {
    if (json.IsString()) field = json.AsString();
    return json.IsString();
  }
  /// A big number is a string or a bare number; an empty or negative one counts as 0.
  static bool Read(const Json& json, BigInt& field) {
    if (json.IsString() && json.AsString().empty()) return true;
    if (!Take(json.ToBigInt(), field)) return false;
    if (field < 0) field = 0;
    return true;
  }

  template <class T>
  bool Read(const Json& json, std::vector<T>& list) {
    if (!json.IsArray()) return false;
    // Cleared only once the value is known to be an array, so the default list survives a value of
    // the wrong form.
    list.clear();
    bool isSound = true;
    for (const Json& item : json.Items()) {
      T element{};
      // Read before `isSound` is consulted, so one bad element does not stop the later ones. The
      // list [4, {}, 6] read as integers gives 4, 0, 6 and counts as unsound.
      const bool isRead = Read(item, element);
      isSound = isSound && isRead;
      // A damaged number keeps its place, which is what gives the later ones their meaning.
      if (isRead || std::is_arithmetic_v<T>) list.push_back(std::move(element));
    }
    return isSound;
  }
  template <class T, std::size_t Size>
  bool Read(const Json& json, std::array<T, Size>& slots) {
    // A wrong length is a fault, but the slots both sides have are still read; the rest keep their
    // defaults and surplus items are ignored.
    bool isSound = json.Items().size() == Size;
    for (std::size_t i = 0; i < std::min(Size, json.Items().size()); ++i) {
      isSound = Read(json.Items()[i], slots[i]) && isSound;
    }
    return isSound;
  }
  template <class T>
  bool Read(const Json& json, OrderedMap<int, T>& map) {
    if (!json.IsObject()) return false;
    map.Clear();
    bool isSound = true;
    for (const auto& [name, item] : json.Members()) {
      const std::optional<int> key = ParseNumber<int>(name);
      T value{};
      // `isSound` stands last so that an earlier fault cannot short-circuit the entries after it.
      // An entry with an unreadable key or value is left out.
      isSound = key && Read(item, value) && map.Add(*key, std::move(value)) && isSound;
    }
    return isSound;
  }
  template <class T>
  bool Read(const Json& json, std::shared_ptr<T>& part) {
    if (!json.IsObject()) return false;
    // The object is built first, with what its constructor needs, and then its members are read
    // into it.
    Make(json, part);
    return Read(json, *part);
  }
  // The least specialised overload, so it takes only classes without a `Read` of their own. Faults
  // inside are named by the nested reader, and the object itself still counts as sound.
  template <class T>
  requires std::is_class_v<T>
  bool Read(const Json& json, T& part) {
    Reader reader(json, context);
    layout::Members(reader, part);
    return json.IsObject();
  }

  void Make(const Json& /*json*/, std::shared_ptr<CardData>& card) const {
    // `RecordRepair` later sets `Idx` from the map key, as it does with `Layer` for lines.
    card = std::make_shared<CardData>(context.gameType, 0);
  }
  void Make(const Json& /*json*/, std::shared_ptr<FactoryData>& line) const {
    line = std::make_shared<FactoryData>(context.gameType, 0, 0);
  }
  void Make(const Json& json, std::shared_ptr<QuestData>& quest) const {
    // `Order` is looked up ahead of the other members because the constructor needs the quest's
    // row. Without a stage row, that row is null.
    const int order = json["Order"].AsInt();
    const auto* row = context.stageRow != nullptr ? context.stageRow->GetQuestInfo(order) : nullptr;
    quest = std::make_shared<QuestData>(context.gameType, order, row);
  }
  void Make(const Json& json, std::shared_ptr<StageData>& stage) const {
    const int idx = std::max(json["Idx"].AsInt(), 0);
    stage = std::make_shared<StageData>(context.gameType, idx);
    // Set before the stage's members are read, because its quests look up their rows through it.
    context.stageRow = stage->stageInfo();
  }

  const Json& object;
  Context& context;
};

}  // namespace

std::string WriteRecordText(const SavedRecord& record) { return Writer::Write(record).Dump(); }

std::optional<SavedRecord> ReadRecordText(std::string_view text, int gameType,
                                          std::vector<std::string>& faults) {
  // This text serves input that parses but is, for example, an array.
  std::string error = "not an object";
  const std::optional<Json> json = Json::Parse(text, &error);
  if (!json || !json->IsObject()) {
    faults.push_back(std::move(error));
    return std::nullopt;
  }
  SavedRecord record(gameType);
  Reader::Context context{gameType, faults};
  Reader reader(*json, context);
  layout::Members(reader, record);
  return record;
}

}  // namespace cw

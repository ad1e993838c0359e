/*
 * Holds named constants, with single numbers in one map and lists in another. The form of the
 * value decides where a row goes, so a name must be read with the accessor that fits.
 */
#include "tables/define_info.h"

#include "engine/base/log.h"
#include "engine/data/text.h"
#include "tables/metadata.h"
#include "tables/source/row_reader.h"

namespace cw {
namespace {

/// The one constant that may be left out.
constexpr std::string_view kClaimDelayKey = "claim_button_delay_time";
constexpr float kDefaultClaimDelay = 1;

}  // namespace

// A value from the table goes before the built-in delay. A result of 0 may also mean that the name
// is missing.
float DefineInfo::GetValue(std::string_view key) const {
  if (const auto found = defineDatas.find(key); found != defineDatas.end()) return found->second;
  if (key == kClaimDelayKey) return kDefaultClaimDelay;
  LogError("{} dont exist in defineDatas", key);
  return 0;
}

// The pointer leads into the map and lasts only as long as the entry does.
const std::vector<float>* DefineInfo::GetValueArr(std::string_view key) const {
  const auto found = defineArrDatas.find(key);
  if (found != defineArrDatas.end()) return &found->second;
  LogError("{} dont exist in defineArrDatas", key);
  return nullptr;
}

void DefineInfo::ParseRow(RowReader& row) {
  const std::string_view name = Trim(row.Cell("idx"));
  if (name.empty()) return row.Fail("define, key is null or empty");
  row.SetKey(std::string(name));
  const std::string value = row.Text({"value", "this is not float type, key: {0}, value: {1}"});
  // A comma makes a list: "1,2" becomes an array, while "1.5" is a single value.
  if (const auto pieces = Split(value, ','); pieces.size() > 1) {
    AddArray(name, pieces);
  } else {
    AddValue(name, value);
  }
}

void DefineInfo::EndParsing() { Metadata::ReloadRemoteCachedDatas(); }

void DefineInfo::AddValue(std::string_view name, std::string_view text) {
  const auto value = ParseFiniteFloat(text);
  // Text that is no finite number is skipped without a log entry. For a repeated name the first
  // value stays.
  if (value && !defineDatas.emplace(name, *value).second) {
    LogError("duplicate value, key: {}, value: {}", name, *value);
  }
}

void DefineInfo::AddArray(std::string_view name, const std::vector<std::string_view>& pieces) {
  std::vector<float> values;
  values.reserve(pieces.size());
  // An unreadable piece becomes 0 so that the others keep their positions: "1,x,3" gives 1, 0, 3.
  for (const std::string_view piece : pieces) values.push_back(ParseFiniteFloat(piece).value_or(0));
  if (!defineArrDatas.emplace(name, std::move(values)).second) {
    LogError("duplicate value, key: {}, value: {}", name, pieces.size());
  }
}

}  // namespace cw

/*
 * Turns the stored records into request texts, and a reply back into stored records. Going out,
 * `AllDatasToDataSets` gathers the texts and `Write` wraps them in JSON. Coming in,
 * `ReadLoadReply` checks the shape of the reply, `CheckDataSets` the keys and the records, and
 * `AllDataSetsToDatas` writes the texts and commits them, or puts the previous ones back.
 */
#include "state/cloud/cloud_records.h"

#include <algorithm>
#include <utility>

#include "core/game_type.h"
#include "engine/base/log.h"
#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "engine/data/text.h"
#include "engine/host/host.h"
#include "state/storage/record_keys.h"
#include "state/storage/record_text.h"
#include "state/storage/save_control.h"
#include "state/user_data.h"
#include "tables/events/event_period_info.h"
#include "tables/metadata.h"

namespace cw::CloudRecords {
namespace {

Json WriteDataSets(const std::vector<DataSet>& dataSets) {
  Json list = Json::Array();
  for (const DataSet& set : dataSets) {
    list.Add(Json::Object({{"filePath", set.filePath}, {"data", set.data}}));
  }
  return list;
}

// One malformed set rejects the whole list, so that a copy is never taken in part. An empty list
// passes here and is refused later by `CheckDataSets`.
std::optional<std::vector<DataSet>> ReadDataSets(const Json& list) {
  if (!list.IsArray()) return std::nullopt;
  std::vector<DataSet> dataSets;
  for (const Json& set : list.Items()) {
    const Json& filePath = set["filePath"];
    const Json& data = set["data"];
    if (!filePath.IsString() || !data.IsString()) return std::nullopt;
    dataSets.push_back({filePath.AsString(), data.AsString()});
  }
  return dataSets;
}

std::optional<Json> ReadObject(std::string_view reply) {
  std::optional<Json> json = Json::Parse(reply);
  if (!json || !json->IsObject()) return std::nullopt;
  return json;
}

/// Why the text cannot stand as the record of `gameType`; empty when it can.
std::string CheckRecordText(const std::string& text, int gameType) {
  std::vector<std::string> faults;
  const std::optional<SavedRecord> record = ReadRecordText(text, gameType, faults);
  if (!record) return "is no record";
  if (!record->CurrentStageData) return "has no stage";
  return {};
}

}  // namespace

std::string Write(const SendSaveData& request) {
  return Json::Object({{"userid", request.userid},
                       {"saveDate", request.saveDate},
                       {"datas", WriteDataSets(request.datas)}})
      .Dump();
}

std::string Write(const SendLoadData& request) {
  return Json::Object({{"userid", request.userid}}).Dump();
}

std::optional<int> ReadResult(std::string_view reply) {
  const std::optional<Json> json = ReadObject(reply);
  if (!json) return std::nullopt;
  return (*json)["result"].ToInt();
}

std::optional<ResultLoadData> ReadLoadReply(std::string_view reply) {
  const std::optional<Json> json = ReadObject(reply);
  if (!json) return std::nullopt;
  // Any whole number will do here; comparing it with `kResultSuccess` is left to the caller. A
  // reply without `items` gives nothing, though `ReadResult` can still read its `result`.
  const std::optional<int> result = (*json)["result"].ToInt();
  const Json& items = (*json)["items"];
  if (!result || !items.IsObject()) return std::nullopt;

  std::optional<std::vector<DataSet>> dataSets = ReadDataSets(items["datas"]);
  const std::optional<std::int64_t> saveDate = items["saveDate"].ToInt64();
  const Json& userid = items["userid"];
  if (!dataSets || !saveDate || *saveDate < 0 || *saveDate > DateTime::kMaxTicks ||
      !userid.IsString()) {
    return std::nullopt;
  }
  return ResultLoadData{*result, {std::move(*dataSets), *saveDate, userid.AsString()}};
}

std::optional<int> GameTypeOfKey(std::string_view filePath) {
  if (filePath == UserData::StrUserData) return kMainGameType;
  if (!filePath.starts_with(UserData::StrUserData_Events)) return std::nullopt;
  const std::string_view digits = filePath.substr(UserData::StrUserData_Events.size());
  // Only digits go on to the parser, so a sign or a blank is refused here. The bare prefix needs
  // its own test, because `all_of` is true for an empty range.
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  const std::optional<int> gameType = ParseNumber<int>(digits);
  // The key must be the one the game writes: no leading zero, and never the main game's type.
  if (!gameType || *gameType == kMainGameType || RecordKey(*gameType) != filePath) {
    return std::nullopt;
  }
  return gameType;
}

std::optional<std::string> GetJsonDataFromPath(std::string_view path) {
  std::string text = Host::Current().preferences.GetString(path);
  // An empty text counts as no record, in step with `SetJsonDataToPath`, which does not store one.
  if (text.empty()) return std::nullopt;
  return text;
}

void SetJsonDataToPath(std::string_view path, std::string jsonData) {
  if (path.empty() || jsonData.empty()) return;
  Host::Current().preferences.SetString(path, std::move(jsonData));
}

std::vector<DataSet> AllDatasToDataSets() {
  std::vector<int> gameTypes = Metadata::EventPeriod().EventList();
  gameTypes.insert(gameTypes.begin(), kMainGameType);
  std::vector<DataSet> dataSets;
  for (const int gameType : gameTypes) {
    std::string key = RecordKey(gameType);
    if (auto text = GetJsonDataFromPath(key))
      dataSets.push_back({std::move(key), std::move(*text)});
  }
  return dataSets;
}

std::string CheckDataSets(const std::vector<DataSet>& dataSets) {
  if (dataSets.empty()) return "the copy holds no records";
  if (!Host::Current().preferences.IsUsable()) return "the store cannot be written";
  for (const DataSet& set : dataSets) {
    // The game type comes from the key, so each text is checked as the record of the very game it
    // would be stored under.
    const std::optional<int> gameType = GameTypeOfKey(set.filePath);
    if (!gameType) return "a set lies under a key that is no record's";
    if (std::string fault = CheckRecordText(set.data, *gameType); !fault.empty()) {
      return "the record of game " + std::to_string(*gameType) + " " + fault;
    }
  }
  return {};
}

bool AllDataSetsToDatas(const std::vector<DataSet>& dataSets) {
  // Nothing is written until every set has passed, so a fault in the last one leaves the store as
  // it was.
  if (!CheckDataSets(dataSets).empty()) return false;
  Preferences& store = Host::Current().preferences;
  std::vector<std::optional<std::string>> previous;
  std::string keys;
  for (const DataSet& set : dataSets) {
    // The old text is read before the write. A key that did not exist is noted as nothing, which
    // tells the undo below to delete it instead of setting a text.
    previous.push_back(store.HasKey(set.filePath) ? std::optional(store.GetString(set.filePath))
                                                  : std::nullopt);
    SetJsonDataToPath(set.filePath, set.data);
    keys += (keys.empty() ? "" : ", ") + set.filePath;
  }

  // The copy is on the disk before anything trusts it. Meanwhile no save of the game being played
  // may write over it.
  bool& savesWrite = SaveControl::Current().isStartGame;
  // `std::exchange` hands back the former value. It may have been false already, so that value is
  // put back after the commit, and not a plain true.
  const bool savedWrote = std::exchange(savesWrite, false);
  const bool stored = store.TryCommit();
  savesWrite = savedWrote;
  if (stored) return true;

  LogError("Save data to file is failed with \n {0} \n\n {1}", keys,
           "the store could not write them; the previous records stay");
  // Undone from last to first, which matters when a key occurs twice. If the store held A and the
  // sets bring B and then C for the same key, `previous` is A, B; going backwards sets B and then
  // A, so the original text ends up on top.
  for (std::size_t i = dataSets.size(); i-- > 0;) {
    if (previous[i]) {
      store.SetString(dataSets[i].filePath, std::move(*previous[i]));
    } else {
      store.DeleteKey(dataSets[i].filePath);
    }
  }
  return false;
}

}  // namespace cw::CloudRecords

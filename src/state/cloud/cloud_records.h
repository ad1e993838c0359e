#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The records' side of the cloud backup: what travels, and how it leaves and re-enters the
/// preference store. The records travel as their exact stored texts, one per game type.
namespace cw::CloudRecords {

/// One stored record.
struct DataSet {
  bool operator==(const DataSet&) const = default;

  /// Its preference key.
  std::string filePath;
  /// Its stored text.
  std::string data;
};

/// The save request. `saveDate` is the local clock's date, in ticks.
struct SendSaveData {
  std::string userid;
  std::int64_t saveDate = 0;
  std::vector<DataSet> datas;
};

/// The load request.
struct SendLoadData {
  std::string userid;
};

/// The cloud copy, as the last save request sent it.
struct Items {
  std::vector<DataSet> datas;
  std::int64_t saveDate = 0;
  std::string userid;
};

/// Every reply carries a `result`; a load reply also the copy.
struct ResultLoadData {
  int result = 0;
  Items items;
};

inline constexpr int kResultSuccess = 1;

std::string Write(const SendSaveData& request);
std::string Write(const SendLoadData& request);

/// The `result` of a reply; nothing for a text that is no JSON object with a whole `result`.
std::optional<int> ReadResult(std::string_view reply);
/// Nothing unless the reply is an object whose `items` has a list of sets of two texts, a date
/// within the calendar and a text id.
std::optional<ResultLoadData> ReadLoadReply(std::string_view reply);

/// The game type whose record a key holds: the main game's, or an event's. Nothing for any other
/// key, so that a reply can never write beyond the records.
std::optional<int> GameTypeOfKey(std::string_view filePath);

/// The stored text, when there is one.
std::optional<std::string> GetJsonDataFromPath(std::string_view path);
/// Stores the text under the key; nothing for an empty key or text.
void SetJsonDataToPath(std::string_view path, std::string jsonData);

/// The main record, then each event record of the calendar, as far as the store holds them.
std::vector<DataSet> AllDatasToDataSets();

/// Why a cloud copy cannot be restored; empty when it can. It can when it has sets, each under a
/// record's key and each a text that reads as a record with a stage, as every stored one has.
std::string CheckDataSets(const std::vector<DataSet>& dataSets);
/// Stores every set and commits them to the disk at once, or, when `CheckDataSets` finds fault or
/// the disk refuses them, stores none and keeps the previous texts; false then.
bool AllDataSetsToDatas(const std::vector<DataSet>& dataSets);

}  // namespace cw::CloudRecords

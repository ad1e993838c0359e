// What the network services answer: the cloud backup, the version check and the list of
// recommended games. No reply may do more than be refused.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/json.h"
#include "fuzz/fuzz_game.h"
#include "platform/recommend/web_ad_info.h"
#include "state/cloud/cloud_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace cw;
  FuzzHost();
  const std::string_view reply = AsText(data, size);

  const auto result = CloudRecords::ReadResult(reply);
  if (const auto load = CloudRecords::ReadLoadReply(reply)) {
    FUZZ_CHECK(result.has_value());
    // A copy that passes the checks must be one the game can store and load again.
    if (CloudRecords::CheckDataSets(load->items.datas).empty()) {
      for (const auto& set : load->items.datas) {
        FUZZ_CHECK(CloudRecords::GameTypeOfKey(set.filePath).has_value());
      }
    }
  }
  (void)Json::Parse(reply);
  (void)TessikAdMsgParser::ParseJson(reply);
  (void)TessikAdMsgParser::ParseHtml(reply, "https://list.example/");
  return 0;
}

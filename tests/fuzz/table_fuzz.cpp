// A design table, plain or enciphered: whatever the text, reading it fails cleanly or gives rows
// that every table can take.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "fuzz/fuzz_game.h"
#include "tables/cards/card_info.h"
#include "tables/cards/card_type_ratio_info.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/cards/related_info.h"
#include "tables/cards/related_stat_info.h"
#include "tables/define_info.h"
#include "tables/events/event_invest_info.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/events/event_point_pass_info.h"
#include "tables/events/event_roulette_info.h"
#include "tables/events/event_upgrade_value_info.h"
#include "tables/factory/machine_info.h"
#include "tables/factory/machine_slot_info.h"
#include "tables/factory/mold_speed_info.h"
#include "tables/factory/product_info.h"
#include "tables/factory/upgrade_layer_add_info.h"
#include "tables/factory/upgrade_slot_info.h"
#include "tables/factory/upgrade_value_info.h"
#include "tables/local_push_info.h"
#include "tables/rewards/bingo_spin_info.h"
#include "tables/rewards/chest_info.h"
#include "tables/rewards/daily_reward_info.h"
#include "tables/rewards/gacha_percentage_info.h"
#include "tables/rewards/item_info.h"
#include "tables/shop/ad_double_info.h"
#include "tables/shop/package_info.h"
#include "tables/shop/shop_info.h"
#include "tables/source/blowfish.h"
#include "tables/source/csv_reader.h"
#include "tables/stages/quest_info.h"
#include "tables/stages/relay_race_info.h"
#include "tables/stages/stage_collection_info.h"
#include "tables/stages/stage_info.h"
#include "tables/stages/stage_time_attack_info.h"

namespace cw {
namespace {

// Fixed, so that a saved input deciphers to the same text on each run. Enciphered samples for the
// corpus have to be made with this key to get as far as the tables.
constexpr std::string_view kKey = "fuzzing-table-key-20";

// Uses a new table for each call, so no rows carry over from one input to the next and a failure
// can be repeated from its input alone. Clearing at the end runs that path on whatever the rows
// left behind.
template <class Table>
void ParseInto(const TableRows& rows) {
  Table table;
  table.Parsing(rows);
  table.ClearDatas();
}

template <class... Tables>
void ParseIntoEach(const TableRows& rows) {
  (ParseInto<Tables>(rows), ...);
}

// Rows do not say which table they are meant for, so each type listed here gets the same ones,
// mostly with columns that are not its own. A new table type is covered only once it is added to
// this list.
void ParseIntoEveryTable(const TableRows& rows) {
  ParseIntoEach<DefineInfo, LocalPushInfo, MoldSpeedInfo, UpgradeLayerAddInfo, UpgradeSlotInfo,
                UpgradeValueInfo, ProductInfo, MachineInfo, MachineSlotInfo, StageInfo, QuestInfo,
                StageCollectionInfo, StageTimeAttackInfo, RelayRaceInfo, CardInfo, CardUpgradeInfo,
                CardTypeRatioInfo, RelatedInfo, RelatedStatInfo, ItemInfo, ChestInfo,
                GachaPercentageInfo, DailyRewardInfo, BingoSpinInfo, ShopInfo, PackageInfo,
                AdDoubleInfo, EventPointInfo, EventPointMakerInfo, EventUpgradeValueInfo,
                EventRouletteInfo, EventInvestInfo, EventPointPassInfo>(rows);
}

}  // namespace
}  // namespace cw

// Tries the input as plain text and then, whatever came of that, as an enciphered table. An empty
// result from either reader is an accepted outcome; only a crash or a trap on the way counts as a
// failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cw::FuzzHost();
  // A view of the fuzzer's own buffer, without a copy or a closing zero, so it must not be kept
  // beyond this call.
  const std::string_view text = cw::AsText(data, size);
  if (const auto rows = cw::CSVReader::Parse(text)) cw::ParseIntoEveryTable(*rows);
  // The enciphered form: Base64 of Blowfish blocks.
  if (const auto plain = cw::Blowfish(std::string(cw::kKey)).Decipher(text)) {
    // Deciphered bytes can be anything, so they pass through the same CSV check before a table
    // sees them.
    if (const auto rows = cw::CSVReader::Parse(*plain)) cw::ParseIntoEveryTable(*rows);
  }
  return 0;
}

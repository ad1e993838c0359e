/*
 * Fills the tuning values from the "Define" table and hands out one set for each run. The set is
 * created on first use, reads the table if it already has rows, and reads it again whenever the
 * table reports that it was parsed. Reads overwrite the members in place, so a reference obtained
 * earlier shows the new numbers. Until a read happens, the defaults from the header apply.
 */
#include "state/tuning.h"

#include <concepts>
#include <string_view>

#include "engine/base/handle.h"
#include "engine/base/per_run.h"
#include "engine/data/truncate.h"
#include "tables/define_info.h"
#include "tables/metadata.h"

namespace cw {
namespace {

// Chosen for `float` members, which keep their fraction. The type of the member alone decides
// between this and the template below.
void Read(std::string_view key, float& value) { value = Metadata::Define().GetValue(key); }

template <std::integral Int>
void Read(std::string_view key, Int& value) {
  // Goes through `Truncate` because a plain conversion from floating point is undefined in C++
  // when the value does not fit the integer type. The template serves both the `int` and the
  // 64-bit members.
  value = Truncate<Int>(Metadata::Define().GetValue(key));
}

/// Follows the table, whether that is read before the first use or after it.
struct LiveTuning : TuningValues, Tracked {
  LiveTuning() {
    // An empty table is not read, so the defaults stay until there are rows to replace them.
    if (Metadata::Define().GetCount() > 0) ReadDefineTable();
    // Connected even if the table was just read, so a later parse refreshes the values as well.
    // `Tracked` is a base for the sake of this connection.
    Metadata::DefineParsed().Connect(this, [this] { ReadDefineTable(); });
  }
};

}  // namespace

// Returned as the plain base type, so callers deal with the values and not with the connection
// behind them.
TuningValues& Tuning() { return PerRun<LiveTuning>(); }

// NOLINTNEXTLINE(readability-function-size): one line to a key of the table.
void TuningValues::ReadDefineTable() {
  // The text is the key in the table and the second argument is the member it fills. The two are
  // independent: renaming a member must leave the key alone, or the lookup changes.
  Read("conveyor_speed", conveyor_speed);
  Read("add_speed_ratio", add_speed_ratio);
  Read("base_money", Base_money);
  // The key and the member have different names here; this is the link between them.
  Read("shortcut_arrow_time", WaitArrowSec);
  Read("Skip_world_map", Skip_world_map);

  Read("Ad_Double_reset_time", Ad_Double_reset_time);
  Read("Ad_Double_value", Ad_Double_value);
  Read("Ad_offline_double_value", Ad_offline_double_value);
  Read("offline_min", Offline_min);
  Read("offline_max", Offline_max);

  Read("Ad_fly_cool", Ad_fly_cool);
  // A `float`, so a time of 1.5 stays 1.5, whereas the neighbouring `int` members hold whole
  // numbers only.
  Read("Ad_fly_time", Ad_fly_time);
  Read("Ad_fly_start_stage", Ad_fly_start_stage);
  Read("Ad_fly_value", Ad_fly_value);
  Read("Ad_fly_nut_start_stage", Ad_fly_nut_start_stage);
  Read("Ad_fly_nut_value", Ad_fly_nut_value);
  Read("Ad_fly_ratio", Ad_fly_ratio);
  Read("Ad_fly_nut_ratio", Ad_fly_nut_ratio);

  Read("Ad_quest_clear_start_stage", Ad_quest_clear_start_stage);
  Read("Ad_stage_clear_start_stage", Ad_stage_clear_start_stage);
  Read("Ad_Chest_double_appear_stage", Ad_Chest_double_appear_stage);
  Read("Ad_Chest_double_value", Ad_Chest_double_value);
  Read("event_Ad_quest_clear_start_stage", event_Ad_quest_clear_start_stage);
  Read("event_quest_clear_count_show_interstitial", event_quest_clear_count_show_interstitial);
  Read("event_Ad_stage_clear_start_stage", event_Ad_stage_clear_start_stage);
  Read("Ad_stage_move_cooltime", Ad_stage_move_cooltime);
  Read("interstitial_cooltime", interstitial_cooltime);
  // An `int` member, so the delay is held in whole seconds.
  Read("claim_button_delay_time", Claim_button_delay_time);
  Read("quest_clear_count_show_interstitial", quest_clear_count_show_interstitial);

  Read("exchange_count", exchange_count);
  Read("exchange_time", exchange_time);
  Read("exchange_value_min", exchange_value_min);
  Read("exchange_value_max", exchange_value_max);
  Read("Ad_exchange_value", Ad_exchange_value);
  Read("exchange_start_stage", exchange_start_stage);

  Read("card_upgrade_lack_shop_display_idx", card_upgrade_lack_shop_display_idx);
  Read("card_upgrade_lack_shop_display_bonus_gem", card_upgrade_lack_shop_display_bonus_gem);
  Read("shop_card_refresh", shop_card_refresh);
  // Holds a percentage from here until the division at the end of this method.
  Read("shop_card_price_add", shop_card_price_add);
  Read("package_start_stage", package_start_stage);
  Read("package_start_stage_layer", package_start_stage_layer);
  Read("vip_unlock_stage", vip_unlock_stage);
  Read("CN_shop_gem_value", CN_shop_gem_value);
  Read("CN_shop_gem_cooltime", CN_shop_gem_cooltime);
  Read("IOS_shop_gem_value", IOS_shop_gem_value);
  Read("IOS_shop_gem_cooltime", IOS_shop_gem_cooltime);
  Read("pack_reset_cnt", pack_reset_cnt);

  Read("parttime_start_stage", parttime_start_stage);
  Read("parttime_start_stage_2", parttime_start_stage_2);
  Read("parttime_start_manager", parttime_start_manager);
  Read("parttime_maxcount", parttime_maxcount);
  // The times here that are 64-bit use the same integer template; no separate overload is needed.
  Read("parttime_ad_time", parttime_ad_time);
  Read("parttime_gem_time", parttime_gem_time);
  Read("parttime_gem_price", parttime_gem_price);
  Read("parttime_charge_time", parttime_charge_time);
  // The key ends in `_2` but fills the member ending in `_ad`, unlike `parttime_start_stage_2`,
  // whose key and member agree.
  Read("parttime_charge_time_2", parttime_charge_time_ad);

  Read("event_roulette_price_value", event_roulette_price_value);
  // Unlike the price above it, this is a `float` and can hold a fraction.
  Read("event_roulette_price_value_add", event_roulette_price_value_add);
  Read("event_appear_stage", event_appear_stage);
  Read("event_trade_nut", event_trade_nut);
  Read("pass_chest_90001_maxup", pass_chest_90001_maxup);
  Read("pass_partime_maxcount_up", pass_partime_maxcount_up);
  Read("pass2_chest_90001_maxup", pass2_chest_90001_maxup);
  Read("pass2_partime_maxcount_up", pass2_partime_maxcount_up);
  Read("pass2_normal_card", pass2_normal_card);
  Read("pass2_seed", pass2_seed);
  Read("pass2_sunflower_point", pass2_sunflower_point);
  Read("roulette_spin_price", roulette_spin_price);
  Read("event_roulette_free_onoff", event_roulette_free_onoff);
  Read("event_roulette_point_free_reward", event_roulette_point_free_reward);
  Read("event_roulette_point_ad_reward", event_roulette_point_ad_reward);

  Read("relay_race_start_stage", relay_race_start_stage);
  Read("relay_race_period", relay_race_period);
  Read("slot_start_stage", slot_start_stage);
  Read("slot_need_ticket_count", slot_need_ticket_count);
  Read("slot_reward_multiple", slot_reward_multiple);
  Read("slot_ticket_limit", slot_ticket_limit);
  Read("slot_ticket_buy_ad_count", slot_ticket_buy_ad_count);
  Read("slot_ticket_buy_item_idx", slot_ticket_buy_item_idx);
  Read("slot_ticket_buy_item_count", slot_ticket_buy_item_count);

  Read("review_appear_stage", review_appear_stage);
  Read("house_link_on_off", house_link_on_off);
  Read("house_link_appear_stage", house_link_appear_stage);
  Read("link_reward_idx", link_reward_idx);
  Read("link_reward_value", link_reward_value);
  Read("personal_popup_open", personal_popup_open);
  Read("quest_receipt_reward_idx", quest_receipt_reward_idx);
  Read("quest_receipt_reward_value", quest_receipt_reward_value);
  Read("share_reward_value", share_reward_value);
  Read("IDFA_start_stage", IDFA_start_stage);
  Read("IDFA_stage_cnt", IDFA_stage_cnt);

  // Turns per cent into a fraction, so 12 in the table becomes 0.12. It must stay after the read
  // of this member, which replaces the earlier fraction; that is why reading the table twice does
  // not divide twice. The two `user_IDFA` members are not touched in this method, so a new read
  // leaves what the application set.
  shop_card_price_add /= 100;
}

}  // namespace cw

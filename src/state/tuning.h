#pragma once

#include <cstdint>

namespace cw {

/// The numbers that tune the game, as the "Define" table gives them. Times are in seconds.
struct TuningValues {
  // The floor.
  float conveyor_speed = 9;
  float add_speed_ratio = 0.15f;
  int Base_money = 0;
  float WaitArrowSec = 5;
  int Skip_world_map = 0;

  // Time away, and the double-income boost.
  int Ad_Double_reset_time = 0;
  int Ad_Double_value = 1;
  int Ad_offline_double_value = 1;
  int Offline_min = 0;
  int Offline_max = 0;

  // Flying offers.
  int Ad_fly_cool = 3600;
  float Ad_fly_time = 1;
  int Ad_fly_start_stage = 1;
  int Ad_fly_value = 1;
  int Ad_fly_nut_start_stage = 1;
  int Ad_fly_nut_value = 1;
  int Ad_fly_ratio = 1;
  int Ad_fly_nut_ratio = 1;

  // Interstitials, and the ads of the reward popup.
  int Ad_quest_clear_start_stage = 1;
  int Ad_stage_clear_start_stage = 1;
  int Ad_Chest_double_appear_stage = 1;
  int Ad_Chest_double_value = 1;
  int event_Ad_quest_clear_start_stage = 20103;
  int event_quest_clear_count_show_interstitial = 4;
  int event_Ad_stage_clear_start_stage = 20102;
  int Ad_stage_move_cooltime = 60;
  int interstitial_cooltime = 60;
  int Claim_button_delay_time = 0;
  int quest_clear_count_show_interstitial = 3;

  // The nut exchange.
  int exchange_count = 0;
  int exchange_time = 0;
  int exchange_value_min = 0;
  int exchange_value_max = 0;
  int Ad_exchange_value = 0;
  int exchange_start_stage = 0;

  // The shop.
  int card_upgrade_lack_shop_display_idx = 0;
  int card_upgrade_lack_shop_display_bonus_gem = 0;
  int shop_card_refresh = 0;
  /// A fraction; the table gives it in per cent.
  float shop_card_price_add = 0.12f;
  int package_start_stage = 0;
  int package_start_stage_layer = 0;
  int vip_unlock_stage = 0;
  int CN_shop_gem_value = 0;
  int CN_shop_gem_cooltime = 0;
  int IOS_shop_gem_value = 0;
  int IOS_shop_gem_cooltime = 0;
  int pack_reset_cnt = 3;

  // Part-time managers.
  int parttime_start_stage = 20101;
  int parttime_start_stage_2 = 20110;
  int parttime_start_manager = 3;
  int parttime_maxcount = 3;
  std::int64_t parttime_ad_time = 300;
  std::int64_t parttime_gem_time = 1800;
  int parttime_gem_price = 30;
  std::int64_t parttime_charge_time = 3600;
  std::int64_t parttime_charge_time_ad = 600;

  // Events and their passes.
  int event_roulette_price_value = 1;
  float event_roulette_price_value_add = 1;
  int event_appear_stage = 20105;
  int event_trade_nut = 50;
  int pass_chest_90001_maxup = 0;
  int pass_partime_maxcount_up = 0;
  int pass2_chest_90001_maxup = 0;
  int pass2_partime_maxcount_up = 0;
  int pass2_normal_card = 0;
  int pass2_seed = 0;
  int pass2_sunflower_point = 0;
  int roulette_spin_price = 1;
  int event_roulette_free_onoff = 0;
  int event_roulette_point_free_reward = 0;
  int event_roulette_point_ad_reward = 0;

  // Bingo and the race.
  int relay_race_start_stage = 0;
  int relay_race_period = 0;
  int slot_start_stage = 20101;
  int slot_need_ticket_count = 1;
  int slot_reward_multiple = 1;
  int slot_ticket_limit = 1;
  int slot_ticket_buy_ad_count = 1;
  int slot_ticket_buy_item_idx = 10000;
  int slot_ticket_buy_item_count = 1;

  // Prompts and small rewards.
  int review_appear_stage = 20105;
  int house_link_on_off = 0;
  int house_link_appear_stage = 20101;
  int link_reward_idx = 0;
  int link_reward_value = 0;
  int personal_popup_open = 0;
  int quest_receipt_reward_idx = 10001;
  int quest_receipt_reward_value = 2;
  int share_reward_value = 0;
  int IDFA_start_stage = 20101;
  int IDFA_stage_cnt = 1;

  /// Whether the tracking prompt was allowed, and its counter. The application sets them.
  bool user_IDFA_allow = false;
  int user_IDFA_Cnt = 99;

  void ReadDefineTable();
};

/// The values of this run.
TuningValues& Tuning();

}  // namespace cw

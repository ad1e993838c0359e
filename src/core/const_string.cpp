/*
 * Turns item ids, game types, stat types and reward codes into sprite names and display texts.
 * Currency icons and the upgrade item's name depend on the current game type, which is read anew
 * on each call, so a result kept across a game switch can be out of date. Reward codes go through
 * one fixed table instead, and the shop atlas test is derived from the sprite name found there.
 * Lookups that find nothing give an empty string, not an error.
 */
#include "core/const_string.h"

#include <algorithm>
#include <string_view>

#include "core/data_index.h"
#include "core/game_type.h"
#include "engine/data/format.h"
#include "engine/data/localization.h"

namespace cw::ConstString {
namespace {

constexpr char kNutImage[] = "Icon_Bolt";
constexpr char kSeedImage[] = "Icon_Seed";
constexpr char kPassImage[] = "icon_pass";

constexpr int kRevenueBonus = 1;
constexpr int kUpgradeSaleBonus = 2;

struct RewardIcon {
  int code;
  std::string_view sprite;
};

// Matched with case, so "Icon_Shop_Gem01" passes while "icon_card_rare" and "Shop_Box0" do not.
constexpr std::string_view kShopAtlasPrefix = "Icon_Shop_";

// Codes are searched one by one from the front, so the order is free, but a repeated code would
// only ever yield its first row.
constexpr RewardIcon kRewardIcons[] = {
    {101, kNutImage},           {102, kSeedImage},          {111, "Icon_Shop_Bolt01"},
    {112, "Icon_Shop_Bolt02"},  {113, "Icon_Shop_Bolt03"},  {121, "Icon_Shop_Seed01"},
    {122, "Icon_Shop_Seed02"},  {123, "Icon_Shop_Seed03"},  {201, StrGoldImage},
    {211, "Icon_Shop_Gem01"},   {212, "Icon_Shop_Gem02"},   {213, "Icon_Shop_Gem03"},
    {214, "Icon_Shop_Gem04"},   {215, "Icon_Shop_Gem05"},   {216, "Icon_Shop_Gem06"},
    {501, "icon_card_normal"},  {502, "icon_card_rare"},    {503, "icon_card_unique"},
    {504, "icon_card_legend"},  {801, "Icon_Shop_time_01"}, {802, "Icon_Shop_time_02"},
    {803, "Icon_Shop_time_03"}, {804, "Icon_Shop_time_04"}, {900, "Shop_Box0"},
    {901, "Shop_Box6"},         {902, "Shop_Box2"},         {903, "Shop_Box3"},
    {904, "Shop_Box1"},         {905, "Shop_Box7"},         {906, "Shop_Box8"},
};

}  // namespace

std::string GetIconString(int currencyType, bool nonGameType) {
  switch (currencyType) {
    case DataIndex::CashIdx:
    case DataIndex::FreeCashIdx:
      return StrGoldImage;
    case DataIndex::GoldIdx:
      return StrCoinImage;
    case DataIndex::FreeNutIdx:
      // Only an event game without `nonGameType` gives the seed; the main game gives the nut
      // whatever the flag says.
      return IsEventGame() && !nonGameType ? kSeedImage : kNutImage;
    case DataIndex::AdCoinIdx:
      return StrAdCoinImage;
    case DataIndex::EventPointIdx:
      return kPassImage;
    default:
      return {};
  }
}

std::string GetEventPointIcon(int gameType) { return Format("Icon_EventPoint_{0}", gameType); }
std::string GetEventQuestIcon(int gameType) { return Format("Icon_EventQuest_{0}", gameType); }

std::string GetUpgradeItemName() {
  return Localize(IsEventGame() ? "Event_card_upgrade_name" : "card_upgrade_name");
}

std::string GetRelatedStatType(int type, float value, bool nameOnly) {
  std::string name;
  // An unknown type keeps this pattern and an empty name, so value 5 gives " 5", or an empty
  // string with `nameOnly`.
  std::string_view pattern = "{0} {1}";
  if (type == kRevenueBonus) {
    name = Localize("str_related_stat_1");
    pattern = "{0} x{1}";
  } else if (type == kUpgradeSaleBonus) {
    name = Localize("str_related_stat_2");
    pattern = "{0} -{1}%";
  }
  return nameOnly ? name : Format(pattern, name, value);
}

std::string GetPointPassIconString(int type) {
  const auto* found = std::ranges::find(kRewardIcons, type, &RewardIcon::code);
  return found == std::end(kRewardIcons) ? std::string() : std::string(found->sprite);
}

bool IsIconAtlasShop(int type) {
  // An unknown code gives an empty name, which lacks the prefix, so the answer is false.
  return GetPointPassIconString(type).starts_with(kShopAtlasPrefix);
}

}  // namespace cw::ConstString

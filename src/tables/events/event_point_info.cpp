/*
 * Adjusts the level curve of the station by the player's investments and works out how many
 * level-ups an amount of gold covers. The three row getters fetch matching bonuses through
 * StationBonuses on each call, so their results follow the player's current state. GetMultiUpLevel
 * and GetMultiPrice both add up UpgradePrice, so they agree as long as the investments do not
 * change in between.
 */
#include "tables/events/event_point_info.h"

#include <algorithm>
#include <vector>

#include "engine/base/log.h"
#include "tables/events/event_invest_info.h"
#include "tables/metadata.h"
#include "tables/player_facts.h"

namespace cw {
namespace {

constexpr int kPercent = 100;

/// The bonuses of the investments of one kind that the player has made in the station.
std::vector<int> StationBonuses(INVEST_TYPE type) {
  const PlayerFacts& player = PlayerFacts::Current();
  std::vector<int> bonuses;
  for (const EventInvestRow& invest : Metadata::EventInvest().GetInvestList()) {
    // Targets from 0 to the line count are the press and the lines, so only a higher target
    // belongs to the station.
    if (invest.invest_type != type || invest.target <= player.LineCount()) continue;
    // The level is capped at the list's length to keep the index in range, and level 0 adds no
    // bonus.
    const int level = std::min(player.InvestLevel(invest.index), invest.TotalLevel());
    if (level >= 1) bonuses.push_back(invest.investAddValue[level - 1]);
  }
  return bonuses;
}

}  // namespace

BigInt EventPointRow::UpgradePrice() const {
  BigInt price = Price;
  for (const int discount : StationBonuses(INVEST_TYPE::DECREASE_PRICE)) {
    // Discounts compound instead of adding up: 1000 with 10 and 20 goes to 900 and then 720, not
    // 700.
    price = price * (kPercent - discount) / kPercent;
  }
  return price;
}

BigInt EventPointRow::CreateValue() const {
  BigInt value = Value;
  for (const int factor : StationBonuses(INVEST_TYPE::UPGRADE_PRODUCTION)) value *= factor;
  return value;
}

float EventPointRow::Speed() const {
  float seconds = Time;
  for (const int saving : StationBonuses(INVEST_TYPE::UPGRADE_SPEED)) {
    seconds = seconds * static_cast<float>(kPercent - saving) / kPercent;
  }
  return seconds;
}

const EventPointRow* EventPointInfo::GetInfo(int level) const {
  const Info* info = Infos().Find(level);
  if (info == nullptr) LogError("info dont exist, level: {}", level);
  return info;
}

int EventPointInfo::GetMultiUpLevel(int level, const BigInt& gold) const {
  BigInt sum;
  int count = 0;
  for (; !IsMaxLevel(level + count); ++count) {
    const Info* info = GetInfo(level + count);
    if (info == nullptr) break;
    sum += info->UpgradePrice();
    // The level that overruns the gold is not counted: with 250 gold and prices 100, 120 and 150,
    // the sums 100 and 220 fit, 370 does not, and the result is 2.
    if (gold < sum) break;
  }
  return count;
}

BigInt EventPointInfo::GetMultiPrice(int nowLv, int upCount) const {
  BigInt sum;
  for (int count = 0; count < upCount; ++count) {
    const Info* info = GetInfo(nowLv + count);
    if (info == nullptr) break;
    sum += info->UpgradePrice();
  }
  return sum;
}

void EventPointInfo::ReadColumns(RowReader& row, Info& info) {
  info.Price = row.Big("price");
  info.Value = row.Int("value");
  info.Time = row.Float("time");
}

}  // namespace cw

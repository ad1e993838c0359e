/*
 * Works out what an event's point station earns, whether its manager can be hired and what the
 * next investment costs, reading the record without changing it. Yield, CardBonus and CanHire
 * start from the record's current station row, while NextUpgrade needs only the point level and
 * the gold. A missing table row gives a neutral answer instead of an error: a bonus of 1, a yield
 * of 0, no hire, or an offer without a price.
 */
#include "events/station/station_rules.h"

#include <algorithm>

#include "progression/cards/seat_cards.h"
#include "state/card_data.h"
#include "state/user_data.h"
#include "tables/cards/card_upgrade_info.h"
#include "tables/events/event_point_info.h"
#include "tables/events/event_point_maker_info.h"
#include "tables/metadata.h"

namespace cw::StationRules {
namespace {

constexpr int kBoostFactor = 2;

bool HasCopiesToReach(const CardData& card, int level) {
  int needed = 0;
  // Sums the copies for the steps from the card's level up to, but not including, `level`: from 2
  // to 4 it adds rows 2 and 3. A card already there needs 0, and a missing row ends the sum.
  for (int from = card.Level; from < level; ++from) {
    const auto* upgrade = Metadata::CardUpgrade().GetInfo(card.Type(), from);
    if (upgrade == nullptr) break;
    needed += upgrade->NeedCardCount;
  }
  return card.Exp() >= needed;
}

}  // namespace

int CardBonus(const UserData& record) {
  const EventPointMakerRow* station = CurrentStationRow(record);
  if (station == nullptr) return 1;
  return std::max(SeatCards::OfStation(*station).Bonus(record).ToInt(), 1);
}

int Yield(const UserData& record) {
  const EventPointMakerRow* station = CurrentStationRow(record);
  const EventPointRow* level = Metadata::EventPoint().GetInfo(record.eventData.pointLevel);
  if (station == nullptr || level == nullptr) return 0;
  // With 5 points, a level value of 10 and a bonus of 3 this gives 150, or 300 with the boost.
  BigInt amount = BigInt(station->addPoint) * level->CreateValue() * CardBonus(record);
  if (record.IsMultiplierActivated()) amount *= kBoostFactor;
  return std::max(amount.ToInt(), 0);
}

bool CanHire(const UserData& record) {
  const EventPointMakerRow* station = CurrentStationRow(record);
  if (station == nullptr || record.GetGold() < station->OpenPrice) return false;
  const auto card = record.GetCard(station->Manager_Main);
  return card && HasCopiesToReach(*card, station->OpenLevel);
}

UpgradeOffer NextUpgrade(const UserData& record) {
  const EventPointInfo& levels = Metadata::EventPoint();
  UpgradeOffer offer;
  offer.level = record.eventData.pointLevel;
  offer.bracket = {0, levels.GetMaxLevel()};
  if (levels.IsMaxLevel(offer.level) || levels.GetInfo(offer.level) == nullptr) return offer;

  const int covered =
      record.IsMaxLevelup ? levels.GetMultiUpLevel(offer.level, record.GetGold()) : 0;
  // When the gold covers no level, the offer still prices one, so there is a cost to show.
  offer.plusLevel = std::max(covered, 1);
  offer.needGold = levels.GetMultiPrice(offer.level, offer.plusLevel);
  return offer;
}

}  // namespace cw::StationRules

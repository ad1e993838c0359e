#pragma once

#include "floor/overlay/upgrade_offer.h"

namespace cw {

class UserData;

/// The arithmetic of an event's point station, on the record of that event.
namespace StationRules {

/// The product of the multipliers of the station's two cards; 1 at least.
int CardBonus(const UserData& record);
/// What one cycle adds to the box, with cards, investments and the boost.
int Yield(const UserData& record);
/// Whether the gold and the card, or the copies that would level it, suffice for the manager.
bool CanHire(const UserData& record);
/// One level or, with the floor's bulk switch on, as many as the gold covers.
UpgradeOffer NextUpgrade(const UserData& record);

}  // namespace StationRules
}  // namespace cw

#pragma once

namespace cw {

class UserData;
struct EventRouletteRow;

/// An event's two wheels, by their type in the table.
enum class Wheel { Points = 1, Ad = 2 };

/// The rules of the roulette, on the record of its event.
namespace Roulette {

/// Of the next spin that is paid with points.
int PointPrice(const UserData& record);
bool HasCoinsForSpin(const UserData& record);
/// The first spin of each wheel is a gift, with a fixed prize.
bool IsFree(const UserData& record, Wheel wheel);
/// With seed coins or points. The ad wheel costs neither.
bool CanPay(const UserData& record, Wheel wheel);

/// Pays for a spin, draws its prize and grants it, unless it is a chest: that is the caller's to
/// open. Null, with nothing spent, when the player cannot pay or the wheel is empty.
const EventRouletteRow* Spin(UserData& record, Wheel wheel);
bool IsChest(const EventRouletteRow& prize);

}  // namespace Roulette
}  // namespace cw
